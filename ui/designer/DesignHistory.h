#pragma once
// The designer's «Отменить» and «Повторить»: the designs before and after each change, with the
// selection each was made at and the change's name.

#include "calc/DoorDesign.h"
#include "ui/designer/DesignSelection.h"

#include <optional>
#include <string>
#include <vector>

struct DesignState {
    DoorDesign design;
    DesignSelection selection;
    bool operator==(const DesignState&) const = default;
};

// A change undone or redone: the state to go to and the change's name.
struct DesignStep {
    DesignState state;
    std::string change;  // UTF-8, «высота секции 2 двери 1»
};

class DesignHistory {
public:
    // A change named `change` was made from `before`; what was undone cannot be redone any more.
    void record(DesignState before, std::string change);
    // The last change recorded takes `change` as its name (a drag that goes on).
    void rename(std::string change);
    // The last change recorded is forgotten, as if never made (a drag that ended where it began).
    void forgetLast();
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The state undo or redo would go to, with its change's name; null when there is none.
    const DesignStep* nextUndo() const { return done_.empty() ? nullptr : &done_.back(); }
    const DesignStep* nextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }

    // The state before the last change, which `current` is after; nullopt when there is none.
    std::optional<DesignStep> undo(DesignState current);
    // The state after the last change undone, which `current` is before; nullopt when there is none.
    std::optional<DesignStep> redo(DesignState current);

private:
    std::vector<DesignStep> done_;    // the states before each change, the last change last
    std::vector<DesignStep> undone_;  // the states after each change undone, the last undone last
};
