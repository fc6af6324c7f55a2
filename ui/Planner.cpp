#include "ui/Planner.h"

#include "platform/qt/ProgramModule.h"

namespace {

using MakePlan = void (*)(const PlanInput*, CuttingPlan*);

MakePlan LoadPlanner() {
    QString error;
    if (auto entry =
            reinterpret_cast<MakePlan>(ResolveInProgramModule("korvena-planner", "KorvenaMakeCuttingPlan", error)))
        return entry;
    throw PlannerMissing("Модуль раскроя не загружается: " + error.toStdString());
}

}  // namespace

CuttingPlan MakePlanInModule(const PlanInput& input) {
    static const MakePlan makePlan = LoadPlanner();
    CuttingPlan plan;
    makePlan(&input, &plan);
    return plan;
}
