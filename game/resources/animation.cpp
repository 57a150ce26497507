#include "animation.h"

#include "common/animation_format.h"
#include "common/encoding.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"

#include <algorithm>
#include <limits>
#include <utility>

AnimationList goldAnim;
AnimationList cupAnim;
AnimationList enemyAnims[2];
AnimationList defaultAnim;
AnimationList ballAnim;

namespace {

bool failLoad(const char* path)
{
    messageBox("Error", cat("Unable to load ANIMATIONFILE: ", path));
    logger.writeLog("Unable to load Animation!");
    logger.indentLess();
    return false;
}

} // namespace

bool AnimationList::loadAnimation(const char* path)
{
    logger.writeLog(cat("Loading Animation: ", path));
    logger.indentMore();

    const auto bytes = readGameFile(path, pomrel::kMaxAnimationFileBytes);
    if (!bytes)
        return failLoad(path);
    // Parsed in full before the list is touched, so a damaged file leaves the
    // previous contents just as a missing one does.
    auto parsed = pomrel::parseAnimation(*bytes);
    if (!parsed.ok) {
        logger.writeLog(cat("Damaged animation: ", parsed.error.c_str()));
        return failLoad(path);
    }

    freeAnimationList();
    sequences.resize(parsed.sequences.size());
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        const auto& record = parsed.sequences[s];
        AnimSequence& sequence = sequences[s];
        sequence.frameCount = int32_t(record.frames.size());
        sequence.frames.reserve(record.frames.size());
        for (const auto& frame : record.frames)
            sequence.frames.push_back(AnimFrame{frame.duration, frame.cell});
        sequence.loopTo = record.loopTo;
        sequence.next = record.next;
    }
    sequenceCount = int32_t(sequences.size());
    loaded = true;
    logger.indentLess();
    return true;
}

void AnimationList::freeAnimationList()
{
    // Swapped out rather than cleared so the memory is really returned.
    std::vector<AnimSequence>().swap(sequences);
    sequenceCount = 0;
}

const AnimSequence* AnimationList::playableSequence(int32_t s) const
{
    if (!loaded || s < 0 || s >= sequenceCount || std::size_t(s) >= sequences.size())
        return nullptr;
    const AnimSequence& sequence = sequences[std::size_t(s)];
    if (sequence.frameCount <= 0 || sequence.frames.size() < std::size_t(sequence.frameCount))
        return nullptr;
    return &sequence;
}

namespace {

std::vector<AnimBinding>& bindings()
{
    static std::vector<AnimBinding> table;
    return table;
}

int32_t bindingIndex(const AnimBinding& wanted)
{
    if (!wanted.list && !wanted.sheet && !wanted.target)
        return kNoAnimBinding;
    // Few different bindings exist (a list and sheet per kind of tile,
    // pick-up and enemy), and the newest are asked for again most often.
    std::vector<AnimBinding>& table = bindings();
    for (std::size_t i = table.size(); i-- > 0;) {
        if (table[i] == wanted)
            return int32_t(i);
    }
    table.push_back(wanted);
    return int32_t(table.size() - 1);
}

} // namespace

void setAnim(AnimPlayer& player, const AnimationList* list, BITMAP* sheetBitmap, BITMAP* targetBitmap,
             int32_t cellWidth, int32_t cellHeight)
{
    player.binding = bindingIndex(AnimBinding{list, sheetBitmap, targetBitmap});
    player.cellW = cellWidth;
    player.cellH = cellHeight;
    player.running = false;
}

AnimBinding bindingOf(const AnimPlayer& player)
{
    const std::vector<AnimBinding>& table = bindings();
    if (player.binding < 0 || std::size_t(player.binding) >= table.size())
        return AnimBinding{};
    return table[std::size_t(player.binding)];
}

std::size_t animBindingCount() { return bindings().size(); }

void resetAnimBindings()
{
    // Swapped out rather than cleared: a fresh process holds no table.
    std::vector<AnimBinding>().swap(bindings());
}

const AnimationList* AnimPlayer::list() const
{
    const std::vector<AnimBinding>& table = bindings();
    return binding >= 0 && std::size_t(binding) < table.size() ? table[std::size_t(binding)].list : nullptr;
}

void AnimPlayer::startSequence(const AnimSequence& s, int32_t number)
{
    sequence = number;
    frame = 0;
    ticksLeft = s.frames[0].duration;
    running = ticksLeft != 0;
}

void AnimPlayer::playAnim(int32_t s)
{
    // The ball asks for its sequence every step; a running one goes on.
    if (running && s == sequence)
        return;
    const AnimationList* anims = list();
    if (!anims)
        return;
    if (const AnimSequence* wanted = anims->playableSequence(s))
        startSequence(*wanted, s);
}

void AnimPlayer::stepAnim()
{
    if (!running)
        return;
    // The list may have been reloaded or freed under a running player.
    const AnimationList* anims = list();
    const AnimSequence* current = anims ? anims->playableSequence(sequence) : nullptr;
    if (!current || frame < 0 || frame >= current->frameCount) {
        running = false;
        return;
    }
    // A negative duration from a file counts as one step. The count stops at
    // INT_MIN rather than overflow.
    if (ticksLeft > std::numeric_limits<int32_t>::min())
        --ticksLeft;
    if (ticksLeft > 0)
        return;

    const int32_t lastFrame = current->frameCount - 1;
    if (frame == lastFrame) {
        if (current->loopTo == -1) {
            // Always from frame 0, even when the sequence chains to itself.
            if (const AnimSequence* following = anims->playableSequence(current->next))
                startSequence(*following, current->next);
            else
                running = false;
            return;
        }
        if (current->loopTo < 0 || current->loopTo > lastFrame) {
            running = false; // stays on its last frame
            return;
        }
        frame = current->loopTo;
    } else {
        ++frame;
    }
    ticksLeft = current->frames[std::size_t(frame)].duration;
    if (ticksLeft == 0)
        running = false;
}

const AnimFrame* AnimPlayer::currentFrame() const
{
    const AnimationList* anims = list();
    if (!anims || !anims->loaded || sequence < 0 || sequence >= anims->sequenceCount ||
        std::size_t(sequence) >= anims->sequences.size())
        return nullptr;
    const AnimSequence& current = anims->sequences[std::size_t(sequence)];
    if (frame < 0 || frame >= current.frameCount || std::size_t(frame) >= current.frames.size())
        return nullptr;
    return &current.frames[std::size_t(frame)];
}

void AnimPlayer::drawAnim(int32_t x, int32_t y) const
{
    const AnimBinding bound = bindingOf(*this);
    BITMAP* sheet = bound.sheet;
    BITMAP* target = bound.target;
    if (!bound.list || !sheet || !target)
        return;
    // A masked blit reads the sheet at the target's pixel size.
    if (bitmap_color_depth(sheet) != bitmap_color_depth(target))
        return;
    const AnimFrame* shown = currentFrame();
    if (!shown)
        return;
    const int64_t sourceX = int64_t(shown->cell) * cellW;
    if (sourceX < 0 || sourceX >= sheet->w)
        return;
    // Cell sizes come from tileset files; beyond the sheet's own size they
    // would overflow the blitter's clipping.
    const int width = std::min(cellW, sheet->w);
    const int height = std::min(cellH, sheet->h);
    if (width <= 0 || height <= 0)
        return;
    masked_blit(sheet, target, int(sourceX), row, x, y, width, height);
}
