#pragma once

#include "vantor/game/func/FuncObject.h"

namespace vantor {

/// One step of a chain of loading work.
class IFuncLoader : public virtual IFuncObject {
public:
    /// From 0 to 1.
    virtual double progress() const = 0;
    virtual bool isCompleted() const = 0;
    /// The seconds that loading may take in one frame.
    virtual double timeLimit() const = 0;
    virtual void setTimeLimit(double seconds) = 0;
};

/// A loading step that is complete after one call. A subclass whose work goes on puts its own measure into
/// `progressFunc`, and is then applied once a frame until that reaches 1.
class FuncLoader : public FuncObject, public virtual IFuncLoader {
public:
    /// Makes every step trace its message.
    static inline bool isDebugMode = false;

    /// The entry that ends a group's time slice.
    static FuncLoader* BREAK();
    /// The share of a frame period that leaves enough for rendering and input.
    static double DEFAULT_TIME_LIMIT();

    explicit FuncLoader(std::string debugMsg = {}, Func func = {});

    double progress() const override;
    bool isCompleted() const override { return progress() >= 1; }
    double timeLimit() const override;
    void setTimeLimit(double seconds) override { _timeLimit = seconds; }
    double apply(double duration = 0) override;
    /// A destroyed loader counts as complete.
    bool destroy(bool validateDispose = false) override;

    std::function<double()> progressFunc;

protected:
    virtual double defaultProgressFunc() const { return _progress; }

    std::string _debugMsg;
    double _progress = 0;

private:
    mutable double _timeLimit = NaN;
};

} // namespace vantor
