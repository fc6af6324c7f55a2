#include "calc/Order.h"

#include "calc/DoorSet.h"

CalculatedOrder CalculateOrder(const TOrderInputs& inputs) {
    CalculatedOrder order{inputs, ReadOrder(inputs), {}, {}, {}};
    order.results = CalculateDoorSet(order.params);
    order.figures = FiguresOf(order.params, order.results);
    order.warnings = WarningsFor(order.results, order.figures);
    return order;
}
