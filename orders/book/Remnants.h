#pragma once
// The remnants the order book keeps on its store: bars and sheets left over by accepted plans or counted on
// the rack by hand, which the next plan takes before new stock, and what accepting a plan does to them.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class RemnantShape { Bar, Sheet };

// What a plan asks of a remnant: any two of the same description cut alike.
struct RemnantSize {
    RemnantShape shape = RemnantShape::Bar;
    QString kind;       // a bar's kind of piece ("upper_guide"); a sheet's material as plans name it ("4", a code)
    QString colour;     // a bar's colour as its pieces have it; empty for none, and for every sheet
    qint64 length = 0;  // mm; a sheet's L, along its grain
    qint64 width = 0;   // a sheet's W; 0 for a bar
    friend bool operator==(const RemnantSize&, const RemnantSize&) = default;
};

struct StoredRemnant {
    qint64 id = 0;
    RemnantSize size;
    qint64 count = 0;
    std::optional<qint64> plan;  // the accepted plan that left it; nullopt for one added by hand
    QString orders;              // the orders whose pieces were cut from the same bar or sheet, ", " between them
    QDateTime when;              // when it joined the store
    QString note;                // a stocktake's note
};

// What changed a remnant's count, and by how much.
enum class RemnantChangeKind { Added, Removed, Used, Made };

struct RemnantChange {
    QDateTime when;
    QString user;  // the operating-system user
    QString host;
    RemnantChangeKind kind = RemnantChangeKind::Added;
    qint64 remnant = 0;  // the StoredRemnant's id
    RemnantSize size;
    qint64 count = 0;            // how many joined or left the store
    std::optional<qint64> plan;  // the plan that used or made them
    QString note;
};

// Remnants of one size a plan takes or leaves.
struct RemnantCount {
    RemnantSize size;
    qint64 count = 0;
    QString orders = {};  // of a remnant left: the orders cut beside it
};

// A cutting plan being accepted: the orders it cuts move to «В работе», the remnants it takes leave the
// store, and the usable ones it leaves join it.
struct PlanToAccept {
    QStringList orders;
    QList<RemnantCount> used;
    QList<RemnantCount> made;
};
