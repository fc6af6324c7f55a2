#pragma once
// The materials an order may name: the default ones, and those a workshop's catalogue adds or redefines.

#include "calc/Material.h"

#include <string>
#include <string_view>
#include <vector>

class MaterialCatalogue {
public:
    // The default materials only.
    MaterialCatalogue();

    // Adds `material`, or replaces the one of its code where it stands.
    void Put(Material material);

    // The material of `code`, a thickness alone ("4") naming its default; nullptr when there is none.
    const Material* Find(std::string_view code) const;

    // The same; throws DesignError naming the codes the catalogue has when there is none.
    const Material& Named(std::string_view code) const;

    // The defaults first, then the others in the order they were put.
    const std::vector<Material>& materials() const { return materials_; }

private:
    std::vector<Material> materials_;
};
