/*
 * Emits particles at a steady rate and collects finished ones for reuse. Each update runs down the
 * delay, then the frames of emission, and adds to a fractional counter that tells how many
 * particles are due. emitParticle creates each one, has a timer or a tween move it, and puts it on
 * display. The setting holds the values in seconds; restartCounters turns them into counts for
 * each frame, so a change made directly on the setting reaches the counters only when that runs
 * again.
 */
#include "vantor/game/particles/ParticleEmitter.h"

#include "platform/tween/Timeline.h"
#include "platform/tween/Tweener.h"
#include "vantor/game/particles/PoolImage.h"
#include "vantor/game/planes/IBasePlane.h"
#include "vantor/util/XORShiftStar32.h"

namespace vantor {
namespace {

XORShiftStar32& RNG_EFFECT() {
    static XORShiftStar32 generator;
    return generator;
}

// Shared by all emitters and keyed by the class that the setting names, so one emitter can reuse
// what another has finished with.
std::map<std::type_index, std::vector<Ref<DisplayObject>>> recycledParticles;

// The list must not be empty; moveByTimer checks that before it picks.
const Properties& pickFrom(const std::vector<Properties>& sets) {
    return sets[RNG_EFFECT().randomIndex(static_cast<std::uint32_t>(sets.size()))];
}

void recycle(DisplayObject& particle, ParticleClass particleClass) {
    // The particle leaves the display first, so that a waiting one is no longer shown.
    particle.removeFromParent();
    // A PoolImage is left to its own destroy and stays out of the map; createParticle asks
    // PoolImage itself for a recycled one.
    if (auto* image = as<PoolImage>(&particle)) {
        image->destroy();
    } else {
        ParticleEmitter::pushRecycleParticle(particleClass, &particle);
    }
}

} // namespace

ParticleEmitter* ParticleEmitter::setBornInArea(double width, double height, ParticleEmitter* emitter) {
    return emitter->setBornInArea(width, height);
}

ParticleEmitter* ParticleEmitter::setDecayInArea(double width, double height, ParticleEmitter* emitter) {
    return emitter->setDecayInArea(width, height);
}

void ParticleEmitter::pushRecycleParticle(ParticleClass displayObjectClass, DisplayObject* particle) {
    recycledParticles[displayObjectClass.type].emplace_back(particle);
}

Ref<DisplayObject> ParticleEmitter::popRecycleParticle(ParticleClass displayObjectClass) {
    auto& particles = recycledParticles[displayObjectClass.type];
    if (particles.empty()) {
        return nullptr;
    }
    Ref<DisplayObject> particle = particles.back();
    particles.pop_back();
    neutralizeParticle(*particle);
    return particle;
}

ParticleEmitter::ParticleEmitter(ITimer* timer, IScript* script, ICoordination* coordination,
                                 IBasePlane* graphicsDisplayAt, IBasePlane* collidersDisplayAt, double duration,
                                 double decayDuration, double density)
    : SimpleGameObject(timer, script, coordination, graphicsDisplayAt, collidersDisplayAt) {
    // This also restarts the counters, which read the timer, so the base has to be constructed
    // first.
    ParticleEmitter::setDuration(duration, decayDuration, density);
}

void ParticleEmitter::setSetting(ParticleSetting* setting) {
    if (setting != _setting) {
        _setting = setting;
        // The new setting has its own durations and density, so a running emission starts over
        // with them.
        restartCounters();
    }
}

ParticleEmitter* ParticleEmitter::setCreateParticleFunc(CreateParticleFunc factory, ParticleClass displayObjectClass) {
    _setting->setCreateParticleFunc(std::move(factory), displayObjectClass);
    return this;
}

ParticleEmitter* ParticleEmitter::setDuration(double duration, double decayDuration, double density) {
    _setting->setDuration(duration, decayDuration, density);
    restartCounters();
    return this;
}

ParticleEmitter* ParticleEmitter::bornParticleAt(Properties values, Properties variance) {
    _setting->bornParticleAt(std::move(values), std::move(variance));
    return this;
}

ParticleEmitter* ParticleEmitter::setBornProperties(Properties values, Properties variance) {
    _setting->setBornProperties(std::move(values), std::move(variance));
    return this;
}

ParticleEmitter* ParticleEmitter::decayParticleAt(Properties values, Properties variance) {
    _setting->decayParticleAt(std::move(values), std::move(variance));
    return this;
}

ParticleEmitter* ParticleEmitter::setDecayProperties(Properties values, Properties variance) {
    _setting->setDecayProperties(std::move(values), std::move(variance));
    return this;
}

ParticleEmitter* ParticleEmitter::setBornInArea(double width, double height, double offsetX, double offsetY) {
    _setting->setBornInArea(width, height, offsetX, offsetY);
    return this;
}

ParticleEmitter* ParticleEmitter::setDecayInArea(double width, double height, double offsetX, double offsetY) {
    _setting->setDecayInArea(width, height, offsetX, offsetY);
    return this;
}

// Works out start and end sets in advance, so that moveByTimer picks from them instead of varying
// the values for each particle. The sets keep the values of this moment, so they have to be cached
// again after the setting changes. An amount of 0 empties them and brings back fresh values.
void ParticleEmitter::cacheVariateSource(int amount) {
    _fromSource.clear();
    _toSource.clear();
    for (int i = 0; i < amount; ++i) {
        _fromSource.push_back(variateStart());
        _toSource.push_back(variateEnd());
    }
}

void ParticleEmitter::reset(std::string_view type) {
    SimpleGameObject::reset(type);
    restartCounters();
    _currentCreationCounter = 0;
    _delayRemained = delayDuration;
}

void ParticleEmitter::restartCounters() {
    _decayDuration = _setting->decayDuration();
    // At 60 frames a second, 2 seconds become 120 frames; a NaN duration stays NaN.
    _framesRemained = _setting->duration() * _timer->framePerSecond();
    _framesToDispose = _decayDuration * _timer->framePerSecond();
    // The particles due in one frame, mostly a fraction: a frame of 0.05 seconds and a density of
    // 10 give 0.5. A negative density counts as 0.
    _creationCounter = _timer->frameDuration() * std::max(_setting->density(), 0.0);
}

bool ParticleEmitter::update() {
    // This runs during the delay and after the emission too, so registered particles keep moving.
    SimpleGameObject::update();
    if (_delayRemained > 0) {
        _delayRemained -= _timer->frameDuration();
        return true;
    }
    // For an endless emitter this is NaN, which never runs out.
    if (_framesRemained <= 0) {
        return finishEmission();
    }
    --_framesRemained;

    _currentCreationCounter += _creationCounter;
    const int due = toInt32(_currentCreationCounter);
    // The fraction is carried over. At 0.4 a frame the counter goes 0.4, 0.8, 1.2: the third frame
    // emits one particle and keeps 0.2.
    _currentCreationCounter = std::fmod(_currentCreationCounter, 1);
    for (int i = 0; i < due; ++i) {
        emitParticle();
    }
    return true;
}

bool ParticleEmitter::finishEmission() {
    // Waits for one decay time after the last emission, so that the youngest particles can finish
    // before the emitter is disposed.
    if (_framesToDispose > 0) {
        --_framesToDispose;
        return false;
    }
    if (disposeOnComplete) {
        dispose();
    }
    // An emitter that is not disposed answers true and stays idle until its counters are
    // restarted.
    return !disposeOnComplete;
}

void ParticleEmitter::emitParticle() {
    const Ref<DisplayObject> particle = createParticle();
    if (!particle) {
        return;
    }
    auto* image = as<PoolImage>(particle);
    if (image && !image->useTweenEngine) {
        moveByTimer(*image);
    } else {
        moveByTweener(*particle);
    }
    // A particle born outside goes onto the plane itself and not into the emitter's collection;
    // variate adds the emitter's position to make up for that.
    if (auto* plane = isBornOutside ? as<DisplayObjectContainer>(graphics()->displayAt()) : nullptr) {
        plane->addChild(particle);
    } else {
        addGraphic(particle);
    }
}

Ref<DisplayObject> ParticleEmitter::createParticle() {
    const ParticleClass particleClass = displayObjectClass();
    const CreateParticleFunc& factory = createParticleFunc();
    // Without a class or a factory nothing is emitted.
    if (!particleClass || !factory) {
        return nullptr;
    }
    const Ref<DisplayObject> recycled = particleClass == ParticleClass::of<PoolImage>()
                                            ? Ref<DisplayObject>(PoolImage::popPoolImage())
                                            : popRecycleParticle(particleClass);
    try {
        if (Ref<DisplayObject> particle = factory(recycled); particleClass.isInstance(particle)) {
            return particle;
        }
    } catch (const std::exception&) {
        // The factory gets a second try below, where a failure is not caught.
    }
    // Reached when the factory threw or gave another class. The recycled particle is let go, and
    // the factory is asked for a new one, which is used whatever its class.
    trace("[WARNING] Particle class not match.");
    return factory(nullptr);
}

void ParticleEmitter::moveByTimer(PoolImage& image) {
    if (isBornOutside) {
        trace("[WARNING] Particle cannot has variate source when born outside.");
    }
    if (_fromSource.empty()) {
        image.setMovement(_decayDuration, _timer, variateStart(), variateEnd());
    } else {
        // Start and end are picked independently, so 10 cached sets of each allow 100 pairs.
        image.setMovement(_decayDuration, _timer, pickFrom(_fromSource), pickFrom(_toSource));
    }
    // As a child of this node the image is updated with the emitter, and is unregistered once it
    // is disposed and no longer activated.
    registerCycle(&image);
}

void ParticleEmitter::moveByTweener(DisplayObject& particle) {
    if (!_fromSource.empty()) {
        trace("[WARNING] Precomputed sets are not used for particles that a tween moves.");
    }
    // The particle joins the list of the class that the setting names when it finishes.
    const auto recycleParticle = [&particle, emitter = Weak<ParticleEmitter>(this), setting = _setting] {
        // The tween may outlast the emitter, which is held weakly; the setting captured at birth
        // then names the class. While the emitter lives, its current setting does.
        recycle(particle, (emitter ? emitter->setting() : setting.get())->displayObjectClass());
    };
    Tweener::fromTo(&particle, _decayDuration, variateStart(), variateEnd(), {.onComplete = recycleParticle});
}

Properties ParticleEmitter::variate(const Properties& values, const Properties& variance) const {
    Properties result = values;
    for (const auto& [name, range] : variance) {
        // The variance only lowers a value: 100 with a variance of 20 and a random share of 0.25
        // gives 95.
        result[name] -= RNG_EFFECT().randomFloat() * range;
    }
    if (isBornOutside && _coordination) {
        // A NaN position is still NaN after this sum, so the loop below finds and removes it.
        result["x"] += _coordination->x();
        result["y"] += _coordination->y();
    }
    // A position of NaN says nothing about that coordinate.
    for (const char* coordinate : {"x", "y"}) {
        if (const auto value = result.find(coordinate); value != result.end() && std::isnan(value->second)) {
            result.erase(value);
        }
    }
    return result;
}

} // namespace vantor
