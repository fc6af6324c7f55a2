// The planner module: the cutting-plan optimiser with its solver libraries, which the window loads
// only when it first shows a cutting plan (see Planner.h).

#include "plan/bars/BarPlanner.h"
#include "plan/sheets/SheetPlanner.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void KorvenaMakeCuttingPlan(const BarInput* input, BarPlan* plan) {
    *plan = MakeBarPlan(*input);
}

extern "C" Q_DECL_EXPORT void KorvenaMakeSheetPlan(const SheetInput* input, SheetPlan* plan) {
    *plan = MakeSheetPlan(*input);
}
