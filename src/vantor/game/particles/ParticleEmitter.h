#pragma once

#include "vantor/game/objects/SimpleGameObject.h"
#include "vantor/game/particles/ParticleSetting.h"

namespace platform {
class Quad;
}

namespace vantor {

class PoolImage;

/// A game object that gives out particles: it waits for its delay, emits for its duration, waits for its last particle
/// and completes. `reset` starts that over. A `PoolImage` moves as the emitter's child, anything else by a `Tweener`.
class ParticleEmitter : public SimpleGameObject, public virtual IParticleSetting {
public:
    // Factories of untouchable quads with their pivot in the centre. Every call of one makes a new quad, so none of
    // them uses the first argument.
    static CreateParticleFunc buildQuadFunc(Quad* = nullptr, std::uint32_t color = 0xFFFFFF, double width = 10,
                                            double height = 10);
    static CreateParticleFunc buildRandomColorQuadFunc(Quad* = nullptr, std::uint32_t lowerColor = 0x000000,
                                                       std::uint32_t upperColor = 0xFFFFFF, double width = 10,
                                                       double height = 10);
    static CreateParticleFunc buildRandomMonoFunc(Quad* = nullptr, std::uint32_t lowerGrey = 0,
                                                  std::uint32_t upperGrey = 255, double width = 10, double height = 10);
    static CreateParticleFunc buildFireFunc(Quad* quad = nullptr, std::uint32_t lowerColor = 0xFF0000,
                                            std::uint32_t upperColor = 0xFF7F00, double width = 10,
                                            double height = 10) {
        return buildRandomColorQuadFunc(quad, lowerColor, upperColor, width, height);
    }
    static CreateParticleFunc buildGoldenFunc(Quad* quad = nullptr, std::uint32_t lowerColor = 0xFFFF00,
                                              std::uint32_t upperColor = 0xFFFFFF, double width = 10,
                                              double height = 10) {
        return buildRandomColorQuadFunc(quad, lowerColor, upperColor, width, height);
    }
    static CreateParticleFunc buildColdFunc(Quad* quad = nullptr, std::uint32_t lowerColor = 0x0000FF,
                                            std::uint32_t upperColor = 0x00D2FF, double width = 10,
                                            double height = 10) {
        return buildRandomColorQuadFunc(quad, lowerColor, upperColor, width, height);
    }
    static CreateParticleFunc buildDarkSmokeFunc(Quad* quad = nullptr, std::uint32_t lowerGrey = 50,
                                                 std::uint32_t upperGrey = 109, double width = 10, double height = 10) {
        return buildRandomMonoFunc(quad, lowerGrey, upperGrey, width, height);
    }
    static CreateParticleFunc buildWhiteSmokeFunc(Quad* quad = nullptr, std::uint32_t lowerGrey = 109,
                                                  std::uint32_t upperGrey = 255, double width = 10,
                                                  double height = 10) {
        return buildRandomMonoFunc(quad, lowerGrey, upperGrey, width, height);
    }

    static ParticleEmitter* setBornInArea(double width, double height, ParticleEmitter* emitter);
    static ParticleEmitter* setDecayInArea(double width, double height, ParticleEmitter* emitter);

    /// The shared lists of finished particles, one for each class.
    static void pushRecycleParticle(ParticleClass displayObjectClass, DisplayObject* particle);
    static Ref<DisplayObject> popRecycleParticle(ParticleClass displayObjectClass);

    ParticleEmitter(ITimer* timer, IScript* script, ICoordination* coordination, IBasePlane* graphicsDisplayAt,
                    IBasePlane* collidersDisplayAt = nullptr, double duration = NaN, double decayDuration = 2.5,
                    double density = 10);

    ParticleSetting* setting() const { return _setting; }
    void setSetting(ParticleSetting* setting);

    const CreateParticleFunc& createParticleFunc() override { return _setting->createParticleFunc(); }
    ParticleClass displayObjectClass() override { return _setting->displayObjectClass(); }
    ParticleEmitter* setCreateParticleFunc(CreateParticleFunc factory, ParticleClass displayObjectClass) override;
    ParticleEmitter* setDuration(double duration = NaN, double decayDuration = 2.5, double density = 10) override;
    ParticleEmitter* bornParticleAt(Properties values, Properties variance = {}) override;
    ParticleEmitter* setBornProperties(Properties values, Properties variance = {}) override;
    ParticleEmitter* decayParticleAt(Properties values, Properties variance = {}) override;
    ParticleEmitter* setDecayProperties(Properties values, Properties variance = {}) override;
    ParticleEmitter* setBornInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;
    ParticleEmitter* setDecayInArea(double width, double height, double offsetX = 0, double offsetY = 0) override;

    /// Works out start and end values in advance, from the setting as it is now. Pooled images then pick from these,
    /// and emitting one allocates nothing.
    void cacheVariateSource(int amount = 100);

    void reset(std::string_view type = {}) override;
    /// False while it waits for its last particles, and in the step in which it disposes itself.
    bool update() override;

    bool disposeOnComplete = true;
    /// The seconds before emission, at every start.
    double delayDuration = 0;
    /// Particles lie on the plane, and stay behind when the emitter moves.
    bool isBornOutside = false;

private:
    void restartCounters();
    bool finishEmission();
    void emitParticle();
    Ref<DisplayObject> createParticle();
    void moveByTimer(PoolImage& image);
    void moveByTweener(DisplayObject& particle);
    Properties variate(const Properties& values, const Properties& variance) const;
    Properties variateStart() const { return variate(_setting->tweenFrom(), _setting->tweenFromVariance()); }
    Properties variateEnd() const { return variate(_setting->tweenTo(), _setting->tweenToVariance()); }

    Ref<ParticleSetting> _setting = make<ParticleSetting>();
    double _decayDuration = 0;
    double _framesRemained = 0;
    double _framesToDispose = 0;
    /// Particles for each step, and those that are due but not yet whole.
    double _creationCounter = 0;
    double _currentCreationCounter = 0;
    double _delayRemained = 0;
    std::vector<Properties> _fromSource;
    std::vector<Properties> _toSource;
};

} // namespace vantor
