#include "ui/Planner.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using MakePlan = void (*)(const PlanInput*, CuttingPlan*);

// Beside the program in the build tree (tests run from a folder beside bin/), or in the
// program's own folder under libexec once installed (not under lib/, which is the linker's).
MakePlan LoadPlanner() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QString errors;
    for (const QString& path : {programDir + "/korvena-planner", programDir + "/../bin/korvena-planner",
                                programDir + "/../libexec/korvena/korvena-planner"}) {
        QLibrary module(path);
        if (auto entry = reinterpret_cast<MakePlan>(module.resolve("KorvenaMakeCuttingPlan"))) return entry;
        errors = module.errorString();
    }
    throw PlannerMissing("The cutting planner cannot be loaded: " + errors.toStdString());
}

}  // namespace

CuttingPlan MakePlanInModule(const PlanInput& input) {
    static const MakePlan makePlan = LoadPlanner();
    CuttingPlan plan;
    makePlan(&input, &plan);
    return plan;
}
