/*
 * Keeps remnants in the book as rows with a count, and records each change of a count in a history
 * table. add, remove and accept check their input, then change the rows and write the history in
 * one transaction, so the two agree. accept does the most: it enters the plan, takes what the plan
 * used, inserts what it left and moves its orders to InWork. A row whose count falls to 0 stays in
 * the table, hidden from remnants() but still needed by history(). Statements, user and host come
 * from the order book.
 */
#include "orders/book/RemnantStore.h"

#include "orders/book/BookSchema.h"
#include "orders/book/OrderColumns.h"
#include "plan/model/DoorKinds.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

QString ShapeValue(RemnantShape shape) {
    return shape == RemnantShape::Bar ? QStringLiteral("bar") : QStringLiteral("sheet");
}

// Only "sheet" reads as a sheet; any other text reads as a bar.
RemnantShape ShapeOf(const QVariant& value) {
    return value.toString() == u"sheet" ? RemnantShape::Sheet : RemnantShape::Bar;
}

// Indexed by RemnantChangeKind's value, so the order must follow that enum. The words are stored
// in the book: after a rename, ChangeOf would no longer find the old ones and would read them as
// Added.
const char* const kChangeValues[] = {"added", "removed", "used", "made"};

QString ChangeValue(RemnantChangeKind kind) {
    return QString::fromLatin1(kChangeValues[int(kind)]);
}

RemnantChangeKind ChangeOf(const QVariant& value) {
    const QString text = value.toString();
    for (int kind = 0; kind < int(std::size(kChangeValues)); ++kind)
        if (text == QLatin1String(kChangeValues[kind])) return RemnantChangeKind(kind);
    return RemnantChangeKind::Added;
}

// No plan is bound as a null integer and so stored as NULL. A 0 in its place would come back from
// PlanOf as a plan with id 0.
QVariant PlanValue(std::optional<qint64> plan) {
    return plan ? QVariant(*plan) : QVariant(QMetaType(QMetaType::LongLong));
}

// The null test has to come first, because toLongLong() turns null into 0.
std::optional<qint64> PlanOf(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    return value.toLongLong();
}

// The columns SizeFromRow reads, in its order.
const QString kSizeColumns = QStringLiteral("shape, kind, colour, length, width");

// `first` is the index of the shape column, with the other four right after it: remnants() selects
// six columns before it, history() eight.
RemnantSize SizeFromRow(const QSqlQuery& row, int first) {
    return {ShapeOf(row.value(first)), row.value(first + 1).toString(), row.value(first + 2).toString(),
            row.value(first + 3).toLongLong(), row.value(first + 4).toLongLong()};
}

// Must give its values in the order of kSizeColumns, as insert() binds them to those columns by
// position.
QVariantList SizeValues(const RemnantSize& size) {
    return {ShapeValue(size.shape), size.kind, size.colour, size.length, size.width};
}

void RefuseNulInNote(const QString& note) {
    if (note.contains(QChar(0)))
        throw BookError(QStringLiteral("the note holds a NUL character"),
                        QStringLiteral("примечание содержит символ NUL"));
}

// The colour may be empty, the kind may not. A sheet needs a width above 0 and a bar a width of
// exactly 0, so a bar of 600 x 0 passes and a sheet of 600 x 0 is refused.
void RefuseBadSize(const RemnantSize& size, qint64 count) {
    const bool sheet = size.shape == RemnantShape::Sheet;
    if (size.kind.isEmpty() || size.kind.contains(QChar(0)) || size.colour.contains(QChar(0)))
        throw BookError(QStringLiteral("a remnant needs its kind or material"),
                        QStringLiteral("у остатка не указан вид или материал"));
    if (size.length <= 0 || (sheet ? size.width <= 0 : size.width != 0) || count <= 0)
        throw BookError(QStringLiteral("a remnant needs a size and a count above 0"),
                        QStringLiteral("у остатка должны быть размер и количество больше 0"));
}

// Only builds the error; take() throws it, both when the rows hold too few and when an update
// finds its row changed.
StoreChangedError StoreChanged(const RemnantSize& size) {
    const bool bar = size.shape == RemnantShape::Bar;
    const QString english = bar ? QStringLiteral("%1 %2 mm").arg(size.kind).arg(size.length)
                                : QStringLiteral("%1 %2 x %3 mm").arg(size.kind).arg(size.length).arg(size.width);
    // The window says this: a bar by its profile's name, as the plan heads it, not by its code.
    const QString russian =
        bar ? QStringLiteral("«%1» %2 мм")
                  .arg(QString::fromStdString(KindTitle(size.kind.toStdString(), size.colour.toStdString())))
                  .arg(size.length)
            : QStringLiteral("листа %1 %2 × %3 мм").arg(size.kind).arg(size.length).arg(size.width);
    return StoreChangedError(
        QStringLiteral("the store of remnants changed since the plan was made: it has too few remnants of %1 "
                       "now; make the plan again")
            .arg(english),
        QStringLiteral("склад остатков изменился, пока строился раскрой: остатков %1 теперь не хватает. "
                       "Постройте раскрой заново.")
            .arg(russian));
}

}  // namespace

QSqlQuery RemnantStore::run(const QString& statement, const QVariantList& values, bool writing) const {
    return book_.run(statement, values, writing);
}

// A book of an older schema has no store, so remnants() and history() return empty lists for it
// instead of querying.
bool RemnantStore::hasStore() const {
    return book_.connection_.schema() >= kFirstSchemaWithRemnants;
}

QList<StoredRemnant> RemnantStore::remnants() const {
    book_.connection_.reconnectIfLost();
    if (!hasStore()) return {};
    // Used-up rows are left out. Rows of the same size come by id, the order in which take() draws
    // on them.
    QSqlQuery query = run(QStringLiteral("SELECT id, count, plan_id, from_orders, at, note, %1 FROM remnants "
                                         "WHERE count > 0 ORDER BY shape, kind, colour, length, width, id")
                              .arg(kSizeColumns),
                          {}, false);
    QList<StoredRemnant> remnants;
    while (query.next()) {
        StoredRemnant remnant;
        remnant.id = query.value(0).toLongLong();
        remnant.count = query.value(1).toLongLong();
        remnant.plan = PlanOf(query.value(2));
        remnant.orders = query.value(3).toString();
        remnant.when = FromMilliseconds(query.value(4));
        remnant.note = query.value(5).toString();
        remnant.size = SizeFromRow(query, 6);
        remnants << remnant;
    }
    return remnants;
}

QList<RemnantChange> RemnantStore::history() const {
    book_.connection_.reconnectIfLost();
    if (!hasStore()) return {};
    // The size is not kept in the history but joined from the remnant's row, so deleting a row
    // from remnants would make its changes vanish from this list.
    QSqlQuery query = run(QStringLiteral("SELECT c.at, c.os_user, c.host, c.change, c.remnant_id, c.count, c.plan_id, "
                                         "c.note, r.shape, r.kind, r.colour, r.length, r.width "
                                         "FROM remnant_changes c JOIN remnants r ON r.id = c.remnant_id "
                                         "ORDER BY c.id"),
                          {}, false);
    QList<RemnantChange> changes;
    while (query.next()) {
        RemnantChange change;
        change.when = FromMilliseconds(query.value(0));
        change.user = query.value(1).toString();
        change.host = query.value(2).toString();
        change.kind = ChangeOf(query.value(3));
        change.remnant = query.value(4).toLongLong();
        change.count = query.value(5).toLongLong();
        change.plan = PlanOf(query.value(6));
        change.note = query.value(7).toString();
        change.size = SizeFromRow(query, 8);
        changes << change;
    }
    return changes;
}

// Makes a new row even when the store has one of the same size, so each keeps its own note and
// time; BarRemnantsOf and SheetRemnantsOf add such rows up for a plan.
qint64 RemnantStore::add(const RemnantSize& size, qint64 count, const QString& note) {
    RefuseBadSize(size, count);
    RefuseNulInNote(note);
    book_.connection_.reconnectIfLost();
    qint64 id = 0;
    {
        BookTransaction writing(book_.connection_);
        // The remnant and its history row share this one time.
        const qint64 at = QDateTime::currentMSecsSinceEpoch();
        id = insert({size, count}, std::nullopt, at, note);
        recordChange(id, RemnantChangeKind::Added, count, std::nullopt, at, note);
        writing.commit();
    }
    return id;
}

// Takes from the one row with this id, never from others of the same size, and refuses to take
// more than it holds.
void RemnantStore::remove(qint64 id, qint64 count, const QString& note) {
    if (count <= 0)
        throw BookError(QStringLiteral("the count to remove must be above 0"),
                        QStringLiteral("количество для списания должно быть больше 0"));
    RefuseNulInNote(note);
    book_.connection_.reconnectIfLost();
    BookTransaction writing(book_.connection_);
    QSqlQuery current = run(QStringLiteral("SELECT count FROM remnants WHERE id = ?"), {id}, true);
    // A row with a count of 0 is treated as if it were not there, just as remnants() hides it.
    if (!current.next() || current.value(0).toLongLong() == 0)
        throw BookError(QStringLiteral("no remnant %1 in the store").arg(id),
                        QStringLiteral("на складе нет остатка %1").arg(id));
    const qint64 held = current.value(0).toLongLong();
    current.finish();
    if (held < count)
        throw BookError(QStringLiteral("the store holds %1 of remnant %2, not %3").arg(held).arg(id).arg(count),
                        QStringLiteral("на складе %1 шт. остатка %2, не %3").arg(held).arg(id).arg(count));
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    // The condition repeats the check above within the statement, so the count cannot be written
    // below 0: removing 3 of 3 leaves 0, and the row stays.
    run(QStringLiteral("UPDATE remnants SET count = count - ? WHERE id = ? AND count >= ?"), {count, id, count}, true);
    recordChange(id, RemnantChangeKind::Removed, count, std::nullopt, at, note);
    writing.commit();
}

// Returns the id of the accepted plan. Everything is written in one transaction that commits at
// the very end, so an order refused or a remnant missing on the way stops the plan before the
// commit.
qint64 RemnantStore::accept(const PlanToAccept& plan, const OrderBook::Pricing& pricing) {
    for (const RemnantCount& made : plan.made) RefuseBadSize(made.size, made.count);
    book_.connection_.reconnectIfLost();
    qint64 id = 0;
    {
        BookTransaction writing(book_.connection_);
        const qint64 at = QDateTime::currentMSecsSinceEpoch();
        QList<std::pair<QString, OrderStatus>> moving;
        // All the orders are checked before the first write. Only those in Calculation or Accepted
        // are set to move; one that is already InWork, Ready or Delivered keeps its status. The
        // comparison relies on the order of the OrderStatus enum.
        for (const QString& number : plan.orders) {
            const OrderStatus status = checkedStatus(number);
            if (status < OrderStatus::InWork) moving.append({number, status});
        }
        // The plan's row comes first, because the remnants and history rows written below refer to
        // its id.
        QSqlQuery added = run(QStringLiteral("INSERT INTO cutting_plans (at, os_user, host, orders) "
                                             "VALUES (?, ?, ?, ?) RETURNING id"),
                              {at, book_.user_, book_.host_, plan.orders.join(QStringLiteral(", "))}, true);
        added.next();
        id = added.value(0).toLongLong();
        added.finish();
        // Used remnants are taken before the new ones are inserted. The other way round, a 600 mm
        // leftover of this very plan could stand in for a 600 mm remnant that is gone from the
        // store.
        for (const RemnantCount& used : plan.used) take(used, id, at);
        for (const RemnantCount& made : plan.made)
            recordChange(insert(made, id, at, {}), RemnantChangeKind::Made, made.count, id, at, {});
        // Each order moves from the status read at the start of this transaction, under the same
        // time as the plan and its remnants.
        for (const auto& [number, before] : moving) book_.moveStatus(number, before, OrderStatus::InWork, pricing, at);
        writing.commit();
    }
    emit book_.ordersChanged();
    return id;
}

// Reads the status within accept()'s transaction and lets the plan through only for an order that
// exists, is not in the bin and is not cancelled. One such order stops the whole plan.
OrderStatus RemnantStore::checkedStatus(const QString& number) const {
    QSqlQuery current = run(QStringLiteral("SELECT status, in_bin FROM orders WHERE number = ?"), {number}, true);
    if (!current.next()) book_.refuseUnknown(number);
    const bool inBin = current.value(1).toInt() != 0;
    const auto status = OrderStatus(current.value(0).toInt());
    current.finish();
    if (inBin)
        throw BookError(QStringLiteral("order %1 is in the bin; its plan is not accepted").arg(number),
                        QStringLiteral("заказ %1 в корзине; раскрой не принят").arg(number));
    if (status == OrderStatus::Cancelled)
        throw BookError(QStringLiteral("order %1 is cancelled; its plan is not accepted").arg(number),
                        QStringLiteral("заказ %1 отменён; раскрой не принят").arg(number));
    return status;
}

// The oldest remnants of the size go first. The write transaction keeps every other writer out, and the
// guarded update keeps a count from going below 0 even so.
void RemnantStore::take(const RemnantCount& used, qint64 plan, qint64 at) const {
    if (used.count <= 0) return;
    // A plan takes remnants of one colour typed two ways («Белый», «белый ») as one, named as its first piece
    // spells it; the store keeps each as it was typed.
    QSqlQuery rows =
        run(QStringLiteral("SELECT id, count, colour FROM remnants WHERE shape = ? AND kind = ? AND length = ? "
                           "AND width = ? AND count > 0 ORDER BY id"),
            {ShapeValue(used.size.shape), used.size.kind, used.size.length, used.size.width}, true);
    // The query matches shape, kind, length and width exactly but leaves the colour out, as its
    // key is worked out in code; the loop below drops rows of another colour.
    const std::string colour = BarColourKey(used.size.colour.toStdString());
    // The rows are gathered before any is changed, so the total is known first and the query is
    // finished before the updates to the same table begin.
    QList<std::pair<qint64, qint64>> held;
    qint64 total = 0;
    while (rows.next()) {
        if (BarColourKey(rows.value(2).toString().toStdString()) != colour) continue;
        held.append({rows.value(0).toLongLong(), rows.value(1).toLongLong()});
        total += held.back().second;
    }
    rows.finish();
    if (total < used.count) throw StoreChanged(used.size);
    // With 5 to take from rows holding 3 and 4, the first gives 3 and falls to 0, the second gives
    // min(2, 4) = 2 and keeps 2. Each row gets its own history entry.
    qint64 left = used.count;
    for (const auto& [id, count] : held) {
        if (left == 0) break;
        const qint64 taken = std::min(left, count);
        const QSqlQuery update =
            run(QStringLiteral("UPDATE remnants SET count = count - ? WHERE id = ? AND count >= ?"), {taken, id, taken},
                true);
        // No row updated means this one no longer held enough; throwing here keeps the history
        // from recording a take that did not happen.
        if (update.numRowsAffected() != 1) throw StoreChanged(used.size);
        recordChange(id, RemnantChangeKind::Used, taken, plan, at, {});
        left -= taken;
    }
}

// The five size values fill the first five placeholders and the list after them the other five, so
// both must keep the order of the columns. The id returned is what the history row needs.
qint64 RemnantStore::insert(const RemnantCount& remnant, std::optional<qint64> plan, qint64 at,
                            const QString& note) const {
    QSqlQuery added =
        run(QStringLiteral("INSERT INTO remnants (%1, count, plan_id, from_orders, at, note) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id")
                .arg(kSizeColumns),
            SizeValues(remnant.size) + QVariantList{remnant.count, PlanValue(plan), remnant.orders, at, note}, true);
    added.next();
    const qint64 id = added.value(0).toLongLong();
    added.finish();
    return id;
}

// `count` is how many pieces the change concerned, not what is left, and it is passed above 0 for
// removals too: the kind tells the direction. Changes made by hand have no plan.
void RemnantStore::recordChange(qint64 remnant, RemnantChangeKind kind, qint64 count, std::optional<qint64> plan,
                                qint64 at, const QString& note) const {
    run(QStringLiteral("INSERT INTO remnant_changes (remnant_id, at, os_user, host, change, count, plan_id, note) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {remnant, at, book_.user_, book_.host_, ChangeValue(kind), count, PlanValue(plan), note}, true);
}
