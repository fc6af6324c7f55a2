// One full report: the calculation and the text, as every recalculation of the window does.

#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "calc/Report.h"

#include <benchmark/benchmark.h>

static void CalculateAndBuildReport(benchmark::State& state) {
    TOrderParams order;
    order.ProfileText = std::string(kProfileS);
    order.UseShlegel = true;
    order.WidthText = "1600";
    order.HeightText = "2400";
    order.OpeningWidth = 1600;
    order.OpeningHeight = 2400;
    order.DoorsAmount = 3;
    order.MiddleFrames = 2;
    order.FillWidth = 8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(order);
        std::string report = BuildReport(order, CalculateDoorSet(order));
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(CalculateAndBuildReport);
