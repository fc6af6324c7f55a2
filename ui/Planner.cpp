/*
 * Finds the module's two entry points by name and calls them through C function pointers, with
 * input and result passed by address. Each pointer is resolved at the first plan of its kind and
 * then reused.
 */
#include "ui/Planner.h"

#include "platform/qt/ProgramModule.h"

namespace {

using MakePlan = void (*)(const BarInput*, BarPlan*);
using MakeSheets = void (*)(const SheetInput*, SheetPlan*);

template <typename Entry>
Entry LoadPlanner(const char* name) {
    QString error;
    if (auto entry = reinterpret_cast<Entry>(ResolveInProgramModule("korvena-planner", name, error))) return entry;
    throw PlannerMissing("Модуль раскроя не загружается: " + error.toStdString());
}

}  // namespace

BarPlan MakePlanInModule(const BarInput& input) {
    // Static initialisation is thread-safe, and if LoadPlanner throws it stays undone, so the next
    // plan tries again.
    static const MakePlan makePlan = LoadPlanner<MakePlan>("KorvenaMakeCuttingPlan");
    BarPlan plan;
    makePlan(&input, &plan);
    return plan;
}

SheetPlan MakeSheetPlanInModule(const SheetInput& input) {
    static const MakeSheets makeSheets = LoadPlanner<MakeSheets>("KorvenaMakeSheetPlan");
    SheetPlan plan;
    makeSheets(&input, &plan);
    return plan;
}
