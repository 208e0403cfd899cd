#pragma once

#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/recorders/IKeyRecorder.h"

namespace vantor {

/// Connects one source of input to a key recorder.
class IController : public virtual ICycle {
public:
    virtual bool isConnected() const = 0;
    /// Both answer false when there was nothing to change.
    virtual bool connect() = 0;
    virtual bool disconnect() = 0;
};

/// A controller that connects when it is inited and disconnects when it is disposed. It reports events as they come
/// and does nothing in a step.
class BaseController : public LeafCycle, public virtual IController {
public:
    explicit BaseController(IKeyRecorder* recorder, bool initConnect = true);

    bool isConnected() const override { return _isConnected; }
    bool connect() override;
    bool disconnect() override;

    void init() override;
    void dispose() override;

protected:
    /// Where a subclass starts and stops listening to its source.
    virtual void startListening() {}
    virtual void stopListening() {}

    Ref<IKeyRecorder> _recorder;

private:
    bool _initConnect;
    bool _isConnected = false;
};

} // namespace vantor
