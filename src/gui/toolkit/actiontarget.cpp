/*
 * One process-wide, non-owned delegate pointer that sendAction forwards actions to. Setting it
 * again replaces it, and setting null stops all sends.
 */
#include "gui/toolkit/actiontarget.h"

namespace teralune::ostrelle {

namespace {

ActionTarget* delegateInstance = nullptr;

}  // namespace

void setApplicationDelegate(ActionTarget* delegate) {
    delegateInstance = delegate;
}

ActionTarget* applicationDelegate() {
    return delegateInstance;
}

void sendAction(const Action& action) {
    if (!action.empty() && delegateInstance) delegateInstance->perform(action);
}

}  // namespace teralune::ostrelle
