#pragma once
// A box of several lines of text, shown as on the system the window was designed on: its font
// comes from the system's stand-ins where the family set is missing, and its text is laid out on a
// grid of whole-pixel character cells (see StandInFonts.h). The box takes that font the moment a
// font is set on it, before it lays out any text in the one set: for a family the system lacks,
// Qt would first ask fontconfig for every fallback family of it.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};
