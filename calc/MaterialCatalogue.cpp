/*
 * Keeps the materials in one vector that starts as a copy of the defaults; Put keeps codes unique,
 * so the first match Find meets is the only one.
 */
#include "calc/MaterialCatalogue.h"

#include "calc/DesignError.h"

MaterialCatalogue::MaterialCatalogue() : materials_(DefaultMaterials()) {}

void MaterialCatalogue::Put(Material material) {
    for (Material& known : materials_)
        if (known.code == material.code) {
            known = std::move(material);
            return;
        }
    // Growing the vector may move its elements, so pointers and references got earlier from Find
    // or Named must not be used afterwards.
    materials_.push_back(std::move(material));
}

const Material* MaterialCatalogue::Find(std::string_view code) const {
    const std::string_view wanted = DefaultMaterialOfThickness(code).value_or(code);
    for (const Material& material : materials_)
        if (material.code == wanted) return &material;
    return nullptr;
}

const Material& MaterialCatalogue::Named(std::string_view code) const {
    if (const Material* material = Find(code)) return *material;
    std::string codes;
    for (const Material& material : materials_) codes += (codes.empty() ? "" : ", ") + material.code;
    const std::string text(code);
    throw DesignError("unknown material '" + text + "'; the catalogue has " + codes,
                      "неизвестный материал «" + text + "»; в каталоге есть " + codes);
}
