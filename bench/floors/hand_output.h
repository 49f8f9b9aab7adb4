// SPDX-License-Identifier: MIT
// What the hand-formatted floors share: text and digits put by hand into a block of 64 KiB that
// goes to standard output with one write when it is full, and standard input read in blocks and
// handed on a line at a time.  No stdio, no allocation.
#pragma once

#include <string.h>
#include <unistd.h>

enum { handBlockSize = 64 * 1024, handLongestLine = 256 };

typedef struct {
    char bytes[handBlockSize + handLongestLine];
    size_t used;
} HandBlock;

static inline void putText(HandBlock* block, const char* text, size_t length) {
    memcpy(block->bytes + block->used, text, length);
    block->used += length;
}

// The digits of a value, at least `width` of them (zeros in front).
static inline void putPadded(HandBlock* block, unsigned long value, int width) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0 || count < width);
    while (count > 0) {
        block->bytes[block->used++] = digits[--count];
    }
}

static inline void putDigits(HandBlock* block, unsigned long value) {
    putPadded(block, value, 1);
}

// 0 when the write failed.
static inline int flushBlock(HandBlock* block) {
    const char* from = block->bytes;
    size_t left = block->used;
    while (left > 0) {
        const ssize_t written = write(1, from, left);
        if (written < 0) {
            return 0;
        }
        from += written;
        left -= (size_t)written;
    }
    block->used = 0;
    return 1;
}

// Called after each line: writes the block once it is full.
static inline int flushWhenFull(HandBlock* block) {
    return block->used < handBlockSize || flushBlock(block);
}

// Calls `convert` for each line of standard input, without its line end; a line longer than the
// input block is cut.  0 when reading or writing failed.
static inline int forEachInputLine(HandBlock* block,
                                   void (*convert)(HandBlock*, const char*, size_t)) {
    static char input[handBlockSize];
    size_t kept = 0;
    for (;;) {
        const ssize_t got = read(0, input + kept, sizeof input - kept);
        if (got < 0) {
            return 0;
        }
        const size_t end = kept + (size_t)got;
        size_t start = 0;
        for (;;) {
            const char* newline = memchr(input + start, '\n', end - start);
            if (newline == NULL) {
                break;
            }
            convert(block, input + start, (size_t)(newline - input) - start);
            if (!flushWhenFull(block)) {
                return 0;
            }
            start = (size_t)(newline - input) + 1;
        }
        if (got == 0) {
            if (start < end) {
                convert(block, input + start, end - start);
            }
            return flushBlock(block);
        }
        kept = end - start;
        if (kept == sizeof input) {
            kept = 0;
        }
        memmove(input, input + start, kept);
    }
}
