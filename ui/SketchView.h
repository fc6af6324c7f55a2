#pragma once
// The sketch of the current order, drawn to fill the widget.

#include "calc/MaterialCatalogue.h"
#include "drawing/Sketch.h"
#include "ui/PictureView.h"

#include <optional>

class SketchView : public PictureView {
    Q_OBJECT

public:
    explicit SketchView(QWidget* parent = nullptr);

    void setSketch(const IdentifiedOrder& sketch);
    const std::optional<IdentifiedOrder>& sketch() const { return sketch_; }

    // The catalogue the sketch's materials are drawn from; the default materials until one is set.
    void setMaterials(MaterialCatalogue materials);
    const MaterialCatalogue& materials() const { return materials_; }

protected:
    void paintPicture(QPainter& painter) override;

private:
    std::optional<IdentifiedOrder> sketch_;
    MaterialCatalogue materials_;
};
