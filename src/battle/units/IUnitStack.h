#pragma once

#include <memory>
#include <vector>

namespace Dorevi {

class IUnitTemplate;

/// A number of identical creatures. An army shares it with the unit that fights for it.
class IUnitStack {
public:
    virtual ~IUnitStack() = default;

    virtual std::shared_ptr<IUnitTemplate> UnitTemplate() const = 0;
    virtual void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) = 0;
    virtual int Count() const = 0;
    virtual void SetCount(int count) = 0;
    /// A stack of the same template with a count of its own.
    virtual std::shared_ptr<IUnitStack> Clone() const = 0;
};

/// Stacks of any kind, as the battle takes them.
using StackList = std::vector<std::shared_ptr<IUnitStack>>;

} // namespace Dorevi
