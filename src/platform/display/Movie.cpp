/*
 * Plays numbered pictures listed in an XML document. `play` listens to the runtime's frames,
 * `onEnterFrame` turns the time passed into a frame number, and `render` loads a picture only when
 * that number has changed. `MovieLoader` posts the reading of the document and numbers its
 * requests, so that a later `load` or `unload` cancels one still waiting.
 */
#include "platform/display/Movie.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {

Movie::Movie(const std::filesystem::path& file) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    const pugi::xml_node movie = document.child("movie");
    const auto number = [&](const char* name) { return textToNumber(movie.attribute(name).value()); };
    _size = {number("width"), number("height")};
    _frameRate = number("frameRate");
    for (const pugi::xml_node frame : movie.children("frame")) {
        _frames.push_back({file.parent_path() / frame.attribute("src").value(), frame.attribute("label").value()});
    }
    // A file that could not be loaded leaves the document without frames, so it ends up here too.
    // The negated comparison also turns away a rate that is not a number.
    if (_frames.empty() || !(_frameRate > 0)) {
        throw IOError("Cannot read the movie " + file.string());
    }
}

int Movie::frameOfLabel(std::string_view label) const {
    const auto found = std::ranges::find(_frames, label, &Frame::label);
    // The third entry has index 2 and gives 3, which leaves 0 free to mean that nothing was found.
    return found == _frames.end() ? 0 : static_cast<int>(found - _frames.begin()) + 1;
}

void Movie::play() {
    _isPlaying = true;
    Runtime::current().addEventListener(Event::ENTER_FRAME, this, &Movie::onEnterFrame);
}

void Movie::stop() {
    _isPlaying = false;
    Runtime::current().removeEventListener(Event::ENTER_FRAME, this, &Movie::onEnterFrame);
}

void Movie::gotoAndStop(int frame) {
    stop();
    _currentFrame = std::clamp(frame, 1, totalFrames());
    _timeInFrame = 0;
}

void Movie::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

void Movie::onEnterFrame(Event& event) {
    _timeInFrame += event.data.toNumber();
    const int passed = toInt32(_timeInFrame * _frameRate);
    if (passed > 0) {
        // Only the time of the frames moved is taken off. The remainder counts towards the next
        // one, so the movie keeps its rate whatever the runtime's frame length.
        _timeInFrame -= passed / _frameRate;
        // Of 10 frames, a step of 3 from frame 9 stops at 10, and the next step starts over at 1,
        // however large it is.
        _currentFrame = _currentFrame == totalFrames() ? 1 : std::min(_currentFrame + passed, totalFrames());
    }
}

Rectangle Movie::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _size.width, _size.height});
}

void Movie::render(Painter& painter) {
    const Rectangle area = boundsUnder({});
    if (opaqueBackground) {
        const CornerColor fill{*opaqueBackground};
        painter.fillRectangle(area, {fill, fill, fill, fill});
    }
    // `_pictureFrame` starts at 0, which is no frame, so the first render loads. It is updated
    // before loading, so a picture that fails is not tried again at each render, and the previous
    // one stays on show.
    if (std::exchange(_pictureFrame, _currentFrame) != _currentFrame) {
        guarded([this] { _picture = Texture::fromFile(_frames[_currentFrame - 1].file); });
    }
    if (_picture) {
        painter.drawTexture(*_picture, area);
    }
}

void MovieLoader::load(const std::filesystem::path& file) {
    unload();
    Runtime::current().post(this, [this, file, request = _request] {
        // `unload` raised the number just before it was captured, so a difference means that
        // another `load` or `unload` has come since. This request then ends without an event.
        if (request != _request) {
            return;
        }
        try {
            _content = make<Movie>(file);
        } catch (const IOError& error) {
            dispatchEventWith(Event::IO_ERROR, false, error.what());
            return;
        }
        dispatchEventWith(Event::COMPLETE);
    });
}

void MovieLoader::unload() {
    ++_request;
    if (_content) {
        // Takes the movie off the runtime's frames before the reference is dropped.
        _content->stop();
        _content = nullptr;
    }
}

} // namespace platform
