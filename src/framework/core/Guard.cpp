/*
 * Builds and throws the error for a required service that was not found, naming the calling
 * function, its place in the source and the service's type.
 */
#include "framework/core/Guard.h"

#include "engine/Engine.h"

using namespace Engine;

namespace Zelkra {

void Guard::ThrowMissingService(const std::type_info& service, std::source_location caller) {
    std::string_view member = caller.function_name();
    // Cuts the signature down to the bare name: "int A::Get(int)" becomes "int A::Get" and then
    // "Get".
    member = member.substr(0, member.find_last_of('('));
    member = member.substr(member.find_last_of(": ") + 1);
    throw ArgumentError(Format("{0} service not registered in game context locator!! while calling {1} at {2} ({3}). "
                               "Install a service that implements {3}: a child of Services or Interface in the "
                               "scenes, or a line in an installer.",
                               member, caller.file_name(), caller.line(), TypeName(service)));
}

} // namespace Zelkra
