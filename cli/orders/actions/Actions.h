/*
 * Declares the factories through which actions are made, each handing over an OrdersAction that
 * the caller owns. Callers need only this interface, so the concrete classes can stay in the
 * anonymous namespaces of their source files.
 */
#pragma once
// The actions of korvena-orders, one file each.

#include "cli/orders/actions/OrdersAction.h"

#include <memory>

std::unique_ptr<OrdersAction> AddAction();
std::unique_ptr<OrdersAction> ImportAction();
// One class serves both list and export; the flag is passed on to the header and line writers.
std::unique_ptr<OrdersAction> ListAction(bool exporting);
std::unique_ptr<OrdersAction> ShowAction();
std::unique_ptr<OrdersAction> EditAction();
std::unique_ptr<OrdersAction> HistoryAction();
// Defined together with DeleteAction and RestoreAction in EachOrderActions.cpp, where the three
// share a base class.
std::unique_ptr<OrdersAction> SetStatusAction();
std::unique_ptr<OrdersAction> DeleteAction();
std::unique_ptr<OrdersAction> RestoreAction();
std::unique_ptr<OrdersAction> BackupAction();
std::unique_ptr<OrdersAction> RemnantsAction();
std::unique_ptr<OrdersAction> AddRemnantAction();
std::unique_ptr<OrdersAction> RemoveRemnantAction();
std::unique_ptr<OrdersAction> PayAction();
std::unique_ptr<OrdersAction> PaymentsAction();
std::unique_ptr<OrdersAction> CancelPaymentAction();
std::unique_ptr<OrdersAction> SetDateAction();
