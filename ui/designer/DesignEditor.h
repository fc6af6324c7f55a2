#pragma once
// The door designer's state without its widgets: the design being edited, the section selected, every
// change the panel, the sketch and the main window's selectors make, «Отменить» and «Повторить», and
// a line saying what happened. A change the calculation would refuse for a door it touches is not made
// (the status line says why), so the designer never turns a design the calculation takes into one it
// refuses.
//
// Each change returns whether the design changed; the status line then says what happened.

#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"
#include "ui/designer/DesignHistory.h"
#include "ui/designer/DesignSelection.h"
#include "ui/designer/DoorRoom.h"

#include <cstdint>
#include <optional>
#include <string>

class DesignEditor {
public:
    // `design` as the order has it, its doors `doorHeight` high (the order's calculation's), its
    // materials those of `catalogue`. The upper section of the first door is selected.
    DesignEditor(DoorDesign design, std::int32_t doorHeight, MaterialCatalogue catalogue = {});

    const DoorDesign& design() const { return state_.design; }
    DesignSelection selection() const { return state_.selection; }
    const std::string& status() const { return status_; }  // UTF-8
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    const MaterialCatalogue& catalogue() const { return catalogue_; }
    std::int32_t doorHeight() const { return doorHeight_; }

    // What the order around the design says, which is no change of the design and is not undone: its
    // doors' height, the catalogue chosen, another order's design (whose history starts afresh).
    void setDoorHeight(std::int32_t doorHeight) { doorHeight_ = doorHeight; }
    // The doors' height changed in the main window (DoorFit.h): the design fitted to it, which is a
    // change for «Отменить». Heights one after another, with no other change between (an opening's
    // height being typed), are one change, each fitted from the design before the first, so that a
    // height passed on the way changes nothing; one the design fits again brings it back as it was.
    // A height no heights can fit leaves the design as it is, for the order to refuse.
    bool fitToDoorHeight(std::int32_t doorHeight);
    void setCatalogue(MaterialCatalogue catalogue) { catalogue_ = std::move(catalogue); }
    // The workshop's catalogue read again: a section of a material it no longer has becomes the default
    // material of that thickness, which is a change for «Отменить» (refused until the catalogue has
    // the material again), so that the design stays one the calculation takes.
    bool changeCatalogue(MaterialCatalogue catalogue);
    void open(DoorDesign design);

    // A click on a section; false when the design has no such section.
    bool select(DesignSelection selection);
    // An arrow key (DesignSelection.h says where it leads); false when the selection stays.
    bool move(SelectionMove move);

    // The selected section's material, by its code (a thickness alone naming its default material).
    bool setMaterial(const std::string& code);
    // The fixed heights the selected section may take (DoorRoom.h); nullopt when it has no room.
    std::optional<HeightRange> heightRange() const;
    // The selected section's height, nullopt for «поровну»; a height beyond heightRange is taken at its
    // nearest limit. Heights of the same section one after another (a height typed, an arrow held on the
    // spin edit) are one change for «Отменить», until endEdit or any other change.
    bool setHeight(std::optional<std::int32_t> height);
    // A middle frame in the selected door, splitting the selected section (which stays selected, the new
    // one below it); false at kMostSections.
    bool addMiddleFrame();
    // The middle frame below the selected section (above it, for the lowest) removed; the merged section
    // is selected.
    bool removeMiddleFrame();
    // The selected door's sections given to door `door`, or to every door.
    bool copyToDoor(std::size_t door);
    bool copyToAllDoors();
    bool setColour(std::string colour);

    // Dragging middle frame `frame` (0: the upper one) of door `door` on the sketch: the heights the
    // section above it may take, and the drag to where that section is `upper` mm high (taken within
    // them). The calls of one drag are one change for «Отменить»; the drag ends with endEdit or with any
    // other change.
    std::optional<HeightRange> frameRange(std::size_t door, std::size_t frame) const;
    bool dragFrame(std::size_t door, std::size_t frame, std::int32_t upper);
    // The drag or the height edit going on is over (the mouse let go, the spin edit left): the next
    // one is a change of its own. One that ended where it began is no change at all.
    void endEdit();

    // The main window's doors selector: doors added like the last one, or the last ones dropped.
    bool setDoorCount(std::size_t doors);
    // The main window's middle-frame selector and fill buttons: every door of `middleFrames` + 1 equal
    // sections of `material`.
    bool setUniform(std::int32_t middleFrames, const std::string& material);

    // A step back or on to a design the doors' height does not fit now is not made (the status line says
    // why): the height is changed back first.
    bool undo();
    bool redo();

private:
    // Changes that «Отменить» takes back as one: a frame's drag, the heights given one section, the fits
    // to the doors' heights, kept as the one change recorded before the first of them.
    struct Run {
        enum class Kind { Drag, Height, Fit } kind;
        DesignSelection at;  // the door and frame dragged, or the section; none for a fit
        DoorDesign before;
    };

    // Why the calculation refuses a door `after` changes, as the status line says it; nullopt when it
    // takes them all.
    std::optional<std::string> refusal(const DoorDesign& after) const;
    // Makes the change to `after`, named `change` for «Отменить», unless the calculation refuses it or
    // it changes nothing.
    bool keep(DesignState after, std::string change, std::string status);
    // The same for a change that goes on the run of `kind` at `at` when one is going on.
    bool keepInRun(Run::Kind kind, DesignSelection at, DesignState after, std::string change, std::string status);
    bool continues(Run::Kind kind, DesignSelection at) const;
    // Ends the run going on, of whatever kind; one that ended where it began is forgotten.
    void endRun();
    void startRun(Run::Kind kind, DesignSelection at, std::string change);
    bool refuse(std::string status);
    bool changeDoor(DesignDoor door, DesignSelection selection, std::string change, std::string status);
    const DesignDoor* selectedDoor() const;
    // The catalogue's own code of `code`, its message when it has none.
    std::optional<std::string> codeOf(const std::string& code);

    DesignState state_;
    std::int32_t doorHeight_;
    MaterialCatalogue catalogue_;
    DesignHistory history_;
    std::string status_;
    std::optional<Run> run_;
};
