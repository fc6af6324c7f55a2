/*
 * Edits a door design by building the whole state after a change, testing it and only then
 * replacing state_. A single change goes through keep, which records the old state as a step of
 * history_; a drag, a height being typed or a row of fits shares one step through run_. A change
 * of another kind calls endRun before it records anything, because endRun may drop the newest step
 * and takes it for the run's own. When the calculation refuses a door, the design stays as it was
 * and status_ gets the reason.
 */
#include "ui/designer/DesignEditor.h"

#include "calc/DesignError.h"
#include "ui/designer/DesignTexts.h"
#include "ui/designer/DoorEdits.h"
#include "ui/designer/DoorFit.h"

#include <algorithm>

namespace {

std::string Refused(const std::string& why) {
    return "Нельзя: " + why;
}

std::string Number(std::size_t index) {
    return std::to_string(index + 1);
}

// «Дверь 1», «Двери 1 и 3», «Двери 1, 2 и 4».
std::string DoorsTitle(const std::vector<std::size_t>& doors) {
    // The list must not be empty, as front() is read at once. For {0, 2} the loop's first index is
    // also the last, so « и » joins them: «Двери 1 и 3».
    if (doors.size() == 1) return DoorTitle(doors.front());
    std::string text = "Двери " + Number(doors.front());
    for (std::size_t index = 1; index < doors.size(); ++index)
        text += (index + 1 == doors.size() ? " и " : ", ") + Number(doors[index]);
    return text;
}

}  // namespace

DesignEditor::DesignEditor(DoorDesign design, std::int32_t doorHeight, MaterialCatalogue catalogue)
    : state_{std::move(design), {}}, doorHeight_(doorHeight), catalogue_(std::move(catalogue)) {}

void DesignEditor::open(DoorDesign design) {
    // Reset rather than ended, since the run's step goes with the history. The door height and the
    // catalogue stay.
    run_.reset();
    history_.clear();
    state_ = {std::move(design), {}};
    status_.clear();
}

bool DesignEditor::fitToDoorHeight(std::int32_t doorHeight) {
    if (doorHeight == doorHeight_) return false;
    doorHeight_ = doorHeight;
    const bool fitting = run_ && run_->kind == Run::Kind::Fit;
    if (!fitting) endRun();
    // Each fit of a run starts from the design before the first one. With heights 2500, 2100 and
    // 2500 again, the last is fitted from the design as it was at the first 2500, not from the
    // sections squeezed for 2100.
    const DoorDesign& before = fitting ? run_->before : state_.design;
    std::optional<FittedDesign> fitted = FittedToDoorHeight(before, doorHeight);
    if (!fitted || fitted->design == state_.design) return false;
    const std::string height = " высотой " + std::to_string(doorHeight) + " мм";
    // With no door changed, the fit is the design before the run. state_ is set ahead of endRun,
    // which then finds the run back where it began and forgets its step.
    if (fitted->changedDoors.empty()) {
        state_.design = std::move(fitted->design);
        endRun();
        status_ = "Высоты секций снова как были: они помещаются в двери" + height;
        return true;
    }
    // Only the first fit of a run records a step; later ones replace the design above it. The step
    // must hold the state before the fit, so it is recorded ahead of the assignment below.
    if (!fitting) {
        history_.record(state_, "высоты секций, подогнанные к высоте дверей");
        run_ = Run{Run::Kind::Fit, {}, state_.design};
    }
    state_.design = std::move(fitted->design);
    const bool one = fitted->changedDoors.size() == 1;
    status_ = DoorsTitle(fitted->changedDoors) + ": высоты секций подогнаны к " + (one ? "двери" : "дверям") + height +
              kUndoHint;
    return true;
}

bool DesignEditor::changeCatalogue(MaterialCatalogue catalogue) {
    endRun();
    DesignState after = state_;
    std::vector<std::string> gone;  // the names of the materials replaced, as they first appear
    for (DesignDoor& door : after.design.doors)
        for (DesignSection& section : door.sections) {
            if (catalogue.Find(section.material)) continue;
            // The old catalogue still knows the name and thickness of a lost material, so
            // catalogue_ is replaced only after the loop. A code unknown to both is shown as it
            // stands and counts as thickness 4.
            const Material* material = catalogue_.Find(section.material);
            const std::string name = material ? material->name : section.material;
            if (std::find(gone.begin(), gone.end(), name) == gone.end()) gone.push_back(name);
            const std::string thickness = std::to_string(material ? material->thickness : 4);
            section.material = std::string(DefaultMaterialOfThickness(thickness).value_or(kFill4));
        }
    catalogue_ = std::move(catalogue);
    // The new catalogue is in place even here: false says only that the design kept its materials.
    if (gone.empty()) return false;
    history_.record(std::move(state_), "материалы, которых нет в каталоге");
    state_ = std::move(after);
    status_ = gone.size() == 1
                  ? "В каталоге больше нет «" + gone.front() +
                        "»: его секции теперь из материала той же толщины по умолчанию" + kUndoHint
                  : "В каталоге больше нет «" + gone.front() +
                        "» и других материалов дизайна: их секции теперь из материалов той же толщины по умолчанию" +
                        kUndoHint;
    return true;
}

// Selecting records no step and ends no run, so a height edit goes on when its section is selected
// again.
bool DesignEditor::select(DesignSelection selection) {
    if (!Selects(state_.design, selection)) return false;
    state_.selection = selection;
    return true;
}

bool DesignEditor::move(SelectionMove move) {
    const DesignSelection moved = MovedSelection(state_.design, doorHeight_, state_.selection, move);
    if (moved == state_.selection) return false;
    state_.selection = moved;
    return true;
}

bool DesignEditor::setMaterial(const std::string& code) {
    endRun();
    const DesignDoor* door = selectedDoor();
    if (!door) return false;
    const std::optional<std::string> known = codeOf(code);
    if (!known) return false;
    const DesignSelection selection = state_.selection;
    DesignDoor changed = *door;
    changed.sections[selection.section].material = *known;
    return changeDoor(std::move(changed), selection, "материал " + OfSectionText(selection),
                      SectionTitle(selection) + ": " + catalogue_.Named(*known).name);
}

std::optional<HeightRange> DesignEditor::heightRange() const {
    const DesignDoor* door = selectedDoor();
    if (!door) return std::nullopt;
    return FixedHeightRange(*door, state_.selection.section, doorHeight_);
}

bool DesignEditor::setHeight(std::optional<std::int32_t> height) {
    if (!continues(Run::Kind::Height, state_.selection)) endRun();
    const DesignDoor* door = selectedDoor();
    if (!door) return false;
    const DesignSelection selection = state_.selection;
    std::string limit;
    if (height) {
        const std::optional<HeightRange> range = heightRange();
        if (!range) return refuse(Refused(SectionTitle(selection) + ": другие секции двери не оставляют ей места"));
        // For a range of 300 to 900, 1000 becomes 900 and 200 becomes 300, each with its reason in
        // `limit`. When least equals most, a lower height gets the text that the other sections
        // leave just that much. A height of nullopt skips all this.
        if (*height > range->most) limit = " — больше места в двери нет";
        if (*height < range->least)
            limit = range->least == range->most ? " — столько оставляют другие секции" : " — меньше нельзя";
        height = std::clamp(*height, range->least, range->most);
    }
    DesignState after = state_;
    after.design.doors[selection.door].sections[selection.section].height = height;
    return keepInRun(Run::Kind::Height, selection, std::move(after), "высота " + OfSectionText(selection),
                     SectionTitle(selection) + ": высота " + HeightText(height) + limit);
}

bool DesignEditor::addMiddleFrame() {
    endRun();
    const DesignDoor* door = selectedDoor();
    if (!door) return false;
    const DesignSelection selection = state_.selection;
    const std::string title = DoorTitle(selection.door);
    if (door->sections.size() >= kMostSections)
        return refuse(Refused(title + ": средних рамок больше " + std::to_string(kMostSections - 1) + " не бывает"));
    std::optional<DesignDoor> added = WithFrameAdded(*door, selection.section);
    if (!added) return refuse(Refused(SectionTitle(selection) + ": слишком низкая, чтобы её разделить"));
    const std::string sections = std::to_string(added->sections.size());
    return changeDoor(std::move(*added), selection, "средняя рамка, добавленная в дверь " + Number(selection.door),
                      title + ": средняя рамка добавлена, секций " + sections);
}

bool DesignEditor::removeMiddleFrame() {
    endRun();
    const DesignDoor* door = selectedDoor();
    if (!door) return false;
    const DesignSelection selection = state_.selection;
    const std::string title = DoorTitle(selection.door);
    std::optional<DesignDoor> removed = WithFrameRemoved(*door, selection.section, doorHeight_);
    if (!removed) return refuse(Refused(title + ": средних рамок нет"));
    // Worked out from the door before the removal: `door` points into state_ and must not be read
    // after changeDoor.
    const DesignSelection merged{selection.door, MergedSection(*door, selection.section)};
    const std::string sections = std::to_string(removed->sections.size());
    return changeDoor(std::move(*removed), merged, "средняя рамка, убранная из двери " + Number(selection.door),
                      title + ": средняя рамка убрана, секций " + sections);
}

bool DesignEditor::copyToDoor(std::size_t door) {
    endRun();
    const DesignDoor* source = selectedDoor();
    if (!source || door >= state_.design.doors.size() || door == state_.selection.door) return false;
    DesignState after = state_;
    after.design.doors[door] = *source;
    const std::string from = Number(state_.selection.door);
    return keep(std::move(after), "дверь " + Number(door) + " как дверь " + from,
                "Дверь " + Number(door) + " сделана как дверь " + from);
}

bool DesignEditor::copyToAllDoors() {
    endRun();
    const DesignDoor* source = selectedDoor();
    if (!source) return false;
    DesignState after = state_;
    // `source` points into state_, not into the copy being filled, so it does not change while the
    // doors are overwritten.
    std::fill(after.design.doors.begin(), after.design.doors.end(), *source);
    const std::string from = Number(state_.selection.door);
    return keep(std::move(after), "все двери как дверь " + from, "Все двери сделаны как дверь " + from);
}

bool DesignEditor::setColour(std::string colour) {
    endRun();
    DesignState after = state_;
    after.design.colour = std::move(colour);
    const std::string status =
        after.design.colour.empty() ? "Цвет профиля не указан" : "Цвет профиля: " + after.design.colour;
    return keep(std::move(after), "цвет профиля", status);
}

std::optional<HeightRange> DesignEditor::frameRange(std::size_t door, std::size_t frame) const {
    // A door of three sections has frames 0 and 1: section frame + 1 lies below the frame and must
    // exist.
    if (door >= state_.design.doors.size() || frame + 1 >= state_.design.doors[door].sections.size())
        return std::nullopt;
    return FrameRange(state_.design.doors[door], frame, doorHeight_);
}

// Does the work of keepInRun itself, because a call that moves nothing must still start the run,
// select the section above the frame and show both heights in the status line.
bool DesignEditor::dragFrame(std::size_t door, std::size_t frame, std::int32_t upper) {
    if (!continues(Run::Kind::Drag, {door, frame})) endRun();
    if (door >= state_.design.doors.size() || frame + 1 >= state_.design.doors[door].sections.size()) return false;
    const std::optional<HeightRange> range = frameRange(door, frame);
    if (!range) return refuse(Refused(DoorTitle(door) + ": секциям у средней рамки " + Number(frame) + " нет места"));
    const std::int32_t height = std::clamp(upper, range->least, range->most);
    DesignState after{state_.design, {door, frame}};
    after.design.doors[door] = WithFrameMoved(state_.design.doors[door], frame, height, doorHeight_);
    if (const std::optional<std::string> why = refusal(after.design)) return refuse(Refused(*why));
    // Records state_ as it was before the first move, so it comes ahead of the assignment below. A
    // drag from 900 to 950 and back to 900 leaves a step that endRun then forgets.
    if (!run_) startRun(Run::Kind::Drag, {door, frame}, "перемещение средней рамки двери " + Number(door));
    const bool changed = after.design != state_.design;
    const std::vector<DesignSection>& sections = after.design.doors[door].sections;
    // Both heights are read without a test, so WithFrameMoved has to give the two sections beside
    // the frame fixed heights. `sections` refers into `after`, which is moved from only
    // afterwards.
    status_ = DoorTitle(door) + ": секции " + Number(frame) + " и " + Number(frame + 1) + " — " +
              std::to_string(*sections[frame].height) + " и " + std::to_string(*sections[frame + 1].height) + " мм";
    state_ = std::move(after);
    return changed;
}

void DesignEditor::endEdit() {
    // A run of fits goes on: it follows the height typed in the main window, which the mouse let
    // go or the spin edit left here does not finish.
    if (run_ && run_->kind != Run::Kind::Fit) endRun();
}

void DesignEditor::endRun() {
    // A run back at its first design would leave a step that undoes nothing. forgetLast drops the
    // newest step, so no other may be recorded while a run is going on.
    if (run_ && run_->before == state_.design) history_.forgetLast();
    run_.reset();
}

bool DesignEditor::setDoorCount(std::size_t doors) {
    endRun();
    const std::size_t now = state_.design.doors.size();
    if (doors < 1 || now < 1 || doors == now) return false;
    DesignState after = state_;
    // back() is copied, hence the test above for at least one door. From 2 doors to 4, indexes 2
    // and 3 are added, which is DoorsText(2, 3), and both are like index 1, shown as door 2.
    after.design.doors.resize(doors, state_.design.doors.back());
    after.selection = ClampedSelection(after.design, state_.selection);
    if (doors > now) {
        const std::string added = DoorsText(now, doors - 1);
        const bool one = doors == now + 1;
        return keep(std::move(after), (one ? "добавленная " : "добавленные ") + added,
                    (one ? "Добавлена " : "Добавлены ") + added + " как дверь " + Number(now - 1));
    }
    const std::string dropped = DoorsText(doors, now - 1);
    const bool one = now == doors + 1;
    // The doors of a uniform design are alike, so adding doors again brings back what was dropped.
    // Otherwise the dropped ones may differ, and the line points to «Отменить».
    const std::string hint = IsUniform(state_.design) ? "" : kUndoHint;
    return keep(std::move(after), (one ? "убранная " : "убранные ") + dropped,
                (one ? "Убрана " : "Убраны ") + dropped + hint);
}

bool DesignEditor::setUniform(std::int32_t middleFrames, const std::string& material) {
    endRun();
    if (middleFrames < 0 || middleFrames >= std::int32_t(kMostSections)) return false;
    const std::optional<std::string> code = codeOf(material);
    if (!code) return false;
    DesignState after{UniformDesign(std::int32_t(state_.design.doors.size()), middleFrames, *code), {}};
    // UniformDesign is given no colour, so the old one is carried over.
    after.design.colour = state_.design.colour;
    after.selection = ClampedSelection(after.design, state_.selection);
    const std::string choice = MiddleFramesText(middleFrames) + ", " + FillText(catalogue_.Named(*code));
    if (IsUniform(state_.design)) return keep(std::move(after), "средние рамки и заполнение", "Все двери " + choice);
    // Doors that differed are lost here, so the status says the design was replaced and how to get
    // it back.
    return keep(std::move(after), "замена дизайна", "Дизайн заменён: все двери " + choice + kUndoHint);
}

bool DesignEditor::undo() {
    endRun();
    // The step is looked at before it is taken, so a refused one stays in the history for another
    // try. It is tested against the present door height and catalogue, which may have changed
    // since it was recorded.
    if (const DesignStep* next = history_.nextUndo())
        if (const std::optional<std::string> why = refusal(next->state.design))
            return refuse("Нельзя отменить «" + next->change + "»: " + *why);
    // The present state is handed over for «Повторить»; the step brings back its selection along
    // with its design.
    std::optional<DesignStep> step = history_.undo(state_);
    if (!step) return false;
    state_ = std::move(step->state);
    status_ = "Отменено: " + step->change;
    return true;
}

bool DesignEditor::redo() {
    endRun();
    if (const DesignStep* next = history_.nextRedo())
        if (const std::optional<std::string> why = refusal(next->state.design))
            return refuse("Нельзя повторить «" + next->change + "»: " + *why);
    std::optional<DesignStep> step = history_.redo(state_);
    if (!step) return false;
    state_ = std::move(step->state);
    status_ = "Повторено: " + step->change;
    return true;
}

std::optional<std::string> DesignEditor::refusal(const DoorDesign& after) const {
    const std::vector<DesignDoor>& before = state_.design.doors;
    for (std::size_t index = 0; index < after.doors.size(); ++index) {
        // A door equal to the one at the same index is skipped, so a door already refused at the
        // present height does not block work on the others. Added doors have no counterpart and
        // are tested; dropped doors and the colour are not.
        if (index < before.size() && after.doors[index] == before[index]) continue;
        if (std::optional<DesignError> refused = DoorRefusal(after.doors[index], index, doorHeight_, catalogue_))
            return refused->russian();
    }
    return std::nullopt;
}

bool DesignEditor::keep(DesignState after, std::string change, std::string status) {
    // There is nothing to undo, but the selection may have moved. status_ keeps its earlier text.
    if (after.design == state_.design) {
        state_.selection = after.selection;
        return false;
    }
    if (const std::optional<std::string> why = refusal(after.design)) return refuse(Refused(*why));
    // state_ is moved from here, so the comparison and refusal, which read it, come first.
    history_.record(std::move(state_), std::move(change));
    state_ = std::move(after);
    status_ = std::move(status);
    return true;
}

bool DesignEditor::keepInRun(Run::Kind kind, DesignSelection at, DesignState after, std::string change,
                             std::string status) {
    if (!continues(kind, at)) endRun();
    if (after.design == state_.design) {
        state_.selection = after.selection;
        return false;
    }
    if (const std::optional<std::string> why = refusal(after.design)) return refuse(Refused(*why));
    // The first change of a run names its step; later ones drop their `change` and leave the state
    // before the run as the one to return to.
    if (!run_) startRun(kind, at, std::move(change));
    state_ = std::move(after);
    status_ = std::move(status);
    return true;
}

bool DesignEditor::continues(Run::Kind kind, DesignSelection at) const {
    // `at` must match too, so heights given to two sections, or drags of two frames, are separate
    // steps.
    return run_ && run_->kind == kind && run_->at == at;
}

void DesignEditor::startRun(Run::Kind kind, DesignSelection at, std::string change) {
    // Copied, not moved: the design is needed again for the comparison in endRun, and dragFrame
    // still reads state_ afterwards.
    history_.record(state_, std::move(change));
    run_ = Run{kind, at, state_.design};
}

bool DesignEditor::refuse(std::string status) {
    status_ = std::move(status);
    return false;
}

bool DesignEditor::changeDoor(DesignDoor door, DesignSelection selection, std::string change, std::string status) {
    DesignState after = state_;
    // The door replaced is the one selected now; `selection` is what will be selected afterwards,
    // such as a merged section.
    after.design.doors[state_.selection.door] = std::move(door);
    after.selection = selection;
    return keep(std::move(after), std::move(change), std::move(status));
}

// Null when the selection matches no section of the design. The pointer leads into state_, so it
// must not be used once state_ is replaced.
const DesignDoor* DesignEditor::selectedDoor() const {
    return Selects(state_.design, state_.selection) ? &state_.design.doors[state_.selection.door] : nullptr;
}

std::optional<std::string> DesignEditor::codeOf(const std::string& code) {
    try {
        // Named throws for a code it cannot resolve. The message is put in status_ here, so
        // callers just return false.
        return catalogue_.Named(code).code;
    } catch (const DesignError& unknown) {
        refuse(Refused(unknown.russian()));
        return std::nullopt;
    }
}
