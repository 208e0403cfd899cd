#include "vantor/game/controllers/BaseController.h"

namespace vantor {

BaseController::BaseController(IKeyRecorder* recorder, bool initConnect)
    : _recorder(recorder), _initConnect(initConnect) {
    recorder->addController(this);
}

bool BaseController::connect() {
    if (std::exchange(_isConnected, true)) {
        return false;
    }
    startListening();
    return true;
}

bool BaseController::disconnect() {
    if (!std::exchange(_isConnected, false)) {
        return false;
    }
    stopListening();
    return true;
}

void BaseController::init() {
    LeafCycle::init();
    if (_initConnect) {
        connect();
    }
}

void BaseController::dispose() {
    LeafCycle::dispose();
    disconnect();
}

} // namespace vantor
