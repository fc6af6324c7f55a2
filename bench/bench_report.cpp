// One full report: the calculation and the text, as every recalculation of the window does; the
// calculation of a door design, five doors of three sections, against that of the uniform order; and
// the whole order and its report, typed as the window holds it, of both.

#include "calc/DesignCalculation.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/Order.h"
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

namespace {

TOrderParams FiveDoorOrder() {
    TOrderParams order;
    order.ProfileText = std::string(kProfileH);
    order.OpeningWidth = 3600;
    order.OpeningHeight = 2600;
    order.DoorsAmount = 5;
    order.MiddleFrames = 2;
    order.FillWidth = 4;
    return order;
}

void CalculateDesignOf(benchmark::State& state, const char* text) {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    const TOrderParams order = FiveDoorOrder();
    DoorDesign design;
    design.doors = ParseDesignDoors(text, catalogue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(order);
        const TCalcResults results = CalculateDoorSet(order);
        DesignFigures figures = CalculateDesign(order, results, design, catalogue);
        benchmark::DoNotOptimize(figures);
    }
}

}  // namespace

// Today's calculation of the same order, for the scale of the two below.
static void CalculateUniformOrder(benchmark::State& state) {
    const TOrderParams order = FiveDoorOrder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(order);
        TCalcResults results = CalculateDoorSet(order);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(CalculateUniformOrder);

BENCHMARK_CAPTURE(CalculateDesignOf, uniform, "4/4/4 | 4/4/4 | 4/4/4 | 4/4/4 | 4/4/4");
BENCHMARK_CAPTURE(CalculateDesignOf, five_doors_three_sections,
                  "10/mirror_silver:1200/10 | 4/4/4 | 10:400/mirror_silver/10:400 | 8/4:900/8 | "
                  "mirror_silver/10/mirror_silver");

namespace {

// The five-door order as the window holds it, with `design` as its design text (none: the uniform order).
void CalculateOrderAndReport(benchmark::State& state, const char* design) {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    TOrderInputs inputs;
    inputs.ProfileText = std::string(kProfileH);
    inputs.WidthText = "3600";
    inputs.HeightText = "2600";
    inputs.DoorsText = "5";
    inputs.MiddleFramesText = design[0] ? "" : "2";
    inputs.FillWidth = design[0] ? 0 : 4;
    inputs.DesignText = design;
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        std::string report = BuildReport(CalculateOrder(inputs, catalogue));
        benchmark::DoNotOptimize(report);
    }
}

}  // namespace

BENCHMARK_CAPTURE(CalculateOrderAndReport, uniform_order, "");
BENCHMARK_CAPTURE(CalculateOrderAndReport, five_doors_three_sections,
                  "10/mirror_silver:1200/10 | 4/4/4 | 10:400/mirror_silver/10:400 | 8/4:900/8 | "
                  "mirror_silver/10/mirror_silver");
