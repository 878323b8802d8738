#pragma once

#include "engine/data/Class.h"

namespace Zelkra {

class IIdentificable {
public:
    virtual ~IIdentificable() = default;

    virtual int Id() const = 0;
    /// Those whose id is fixed ignore it.
    virtual void SetId(int id) {}
};

/// A class that content chooses by name. It tests false where none was chosen.
using ClassTypeReference = Engine::ClassRef;

} // namespace Zelkra
