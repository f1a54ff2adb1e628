/*
 * Compresses a bitmap section to JPEG with libjpeg and passes the bytes to the caller's output in
 * pieces of at most 16384 bytes. EncodeJpeg sets up the destination, Encode drives the library,
 * and the library calls back into StartOutput, HandOnFullBuffer and HandOnRest. Errors travel by
 * long jump back to Encode, which records a code that EncodeJpeg turns into a JpegError.
 */
#include "images/JpegEncoder.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <new>

namespace images {

namespace {

struct ErrorExit {
    // Must stay first: JumpOnError casts the library's pointer to this member back to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

extern "C" void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

// The encoder writes into a fixed buffer that is handed on whenever it fills; the library
// allocates nothing for the output, so no failure can leave an output buffer behind.
struct OutputDestination {
    jpeg_destination_mgr manager; // first, so the library's pointer is ours
    const JpegOutput* output;
    std::array<JOCTET, 16384> buffer;
};

OutputDestination& DestinationOf(j_compress_ptr encoder) {
    return *reinterpret_cast<OutputDestination*>(encoder->dest);
}

// Hands the first `count` bytes of the buffer on; a failure ends the encoding.
void HandOn(j_compress_ptr encoder, std::size_t count) {
    OutputDestination& destination = DestinationOf(encoder);
    // An exception must not pass through the library's C frames, so it becomes an error code. The
    // jump waits until the handlers are left, so that the caught exception is properly ended
    // first.
    int failure = 0;
    try {
        (*destination.output)(
            std::string_view(reinterpret_cast<const char*>(destination.buffer.data()), count));
    } catch (const std::bad_alloc&) {
        failure = JERR_OUT_OF_MEMORY;
    } catch (...) {
        failure = JERR_FILE_WRITE;
    }
    if (failure != 0) {
        encoder->err->msg_code = failure;
        encoder->err->error_exit(reinterpret_cast<j_common_ptr>(encoder));
    }
}

extern "C" void StartOutput(j_compress_ptr encoder) {
    OutputDestination& destination = DestinationOf(encoder);
    destination.manager.next_output_byte = destination.buffer.data();
    destination.manager.free_in_buffer = destination.buffer.size();
}

extern "C" boolean HandOnFullBuffer(j_compress_ptr encoder) {
    HandOn(encoder, DestinationOf(encoder).buffer.size());
    // The library goes on writing at next_output_byte, so both fields must be reset before TRUE
    // reports the buffer as emptied.
    StartOutput(encoder);
    return TRUE;
}

extern "C" void HandOnRest(j_compress_ptr encoder) {
    OutputDestination& destination = DestinationOf(encoder);
    // With 16000 bytes still free, 16384 - 16000 = 384 bytes are handed on.
    HandOn(encoder, destination.buffer.size() - destination.manager.free_in_buffer);
}

struct EncodeResult {
    int code = 0;
    bool initFailed = false;
};

// Only plain data lives in this frame: the encoder leaves it by a long jump.
void Encode(const clsDIBSection& dib, int quality, OutputDestination* destination,
            EncodeResult* result) {
    jpeg_compress_struct encoder{};
    ErrorExit errors{};
    encoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    // Set before the jump point, so an error while the encoder is created counts as a failed
    // initialisation. The flag lives in the caller's frame and so keeps its value across the jump.
    result->initFailed = true;
    if (setjmp(errors.jump) != 0) {
        result->code = errors.manager.msg_code;
        // Also works when creation itself failed, since the encoder started out zeroed.
        jpeg_destroy_compress(&encoder);
        return;
    }
    jpeg_create_compress(&encoder);
    result->initFailed = false;
    destination->manager.init_destination = StartOutput;
    destination->manager.empty_output_buffer = HandOnFullBuffer;
    destination->manager.term_destination = HandOnRest;
    // Has to follow jpeg_create_compress, which clears the struct apart from its error manager.
    encoder.dest = &destination->manager;
    encoder.image_width = static_cast<JDIMENSION>(dib.Width());
    encoder.image_height = static_cast<JDIMENSION>(dib.Height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_EXT_BGR;
    // Picks its defaults from in_color_space, so that must be set by now.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    const std::uint8_t* bits = dib.DIBSectionBitsPtr();
    const int rowBytes = dib.BytesPerScanLine();
    while (encoder.next_scanline < encoder.image_height) {
        // The section's rows are bottom-up.
        const int row = dib.Height() - 1 - static_cast<int>(encoder.next_scanline);
        JSAMPROW line = const_cast<JSAMPROW>(bits + static_cast<std::ptrdiff_t>(row) * rowBytes);
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
}

} // namespace

// Pieces already handed to output are not taken back on failure. An empty section is refused by
// the library and ends in the second JpegError.
void EncodeJpeg(const clsDIBSection& dib, int quality, const JpegOutput& output) {
    OutputDestination destination{};
    destination.output = &output;
    EncodeResult result;
    Encode(dib, quality, &destination, &result);
    if (result.initFailed) {
        throw JpegError("Failed to initialise the IJL library: " + std::to_string(result.code));
    }
    if (result.code != 0) {
        throw JpegError("Failed to save to JPG " + std::to_string(result.code));
    }
}

} // namespace images
