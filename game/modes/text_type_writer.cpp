#include "game/modes/text_type_writer.hpp"

#include "engine/ui/text.hpp"
#include "game/util/audio_manager.hpp"

namespace game {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead`, so a letter is never
// shown half written.
size_t LetterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void TextTypeWriter::OnEnable() {
    Stop();  // disabling alone leaves a routine running; never type twice at once
    story = txt->text;
    txt->text.clear();
    playText_ = StartRoutine(PlayText());
}

void TextTypeWriter::Stop() {
    StopRoutine(playText_);
}

engine::Routine TextTypeWriter::PlayText() {
    for (size_t at = 0; at < story.size();) {
        const size_t length = LetterLength(static_cast<unsigned char>(story[at]));
        AudioManager::Instance->PlaySFX("TextTypeWriter");
        txt->text += story.substr(at, length);
        at += length;
        co_await engine::WaitSeconds(kSecondsPerLetter);
    }
    co_await engine::WaitSeconds(kReadingSeconds);
    afterReading();
}

}  // namespace game
