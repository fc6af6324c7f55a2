#include "cli/orders/actions/Actions.h"

std::unique_ptr<OrdersAction> ActionFor(BookAction action) {
    switch (action) {
    case BookAction::Add: return AddAction();
    case BookAction::Import: return ImportAction();
    case BookAction::List: return ListAction(false);
    case BookAction::Export: return ListAction(true);
    case BookAction::Show: return ShowAction();
    case BookAction::Edit: return EditAction();
    case BookAction::History: return HistoryAction();
    case BookAction::SetStatus: return SetStatusAction();
    case BookAction::Delete: return DeleteAction();
    case BookAction::Restore: return RestoreAction();
    case BookAction::Backup: return BackupAction();
    case BookAction::Help: break;
    }
    return nullptr;
}
