#pragma once
// Where an order stands in production, in the order the workshop moves it along.

#include <QString>
#include <QStringList>

#include <optional>

enum class OrderStatus { Calculation, Accepted, InWork, Ready, Delivered, Cancelled };
inline constexpr int kOrderStatusCount = 6;

// «Расчёт», «Принят», «В работе», «Готов», «Выдан», «Отменён».
QString StatusName(OrderStatus status);
QStringList StatusNames();

// The status a name gives, in any case, "ё" also as "е"; nullopt for any other text.
std::optional<OrderStatus> StatusNamed(const QString& name);
