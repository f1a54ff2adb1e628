#include "images/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace images {

namespace {

struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

extern "C" void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

struct EncodeResult {
    int code = 0;
    bool initFailed = false;
};

// Only plain data lives in this frame: the encoder leaves it by a long jump.
void Encode(const clsDIBSection& dib, int quality, unsigned char** output,
            unsigned long* outputSize, EncodeResult* result) {
    jpeg_compress_struct encoder{};
    ErrorExit errors{};
    encoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    result->initFailed = true;
    if (setjmp(errors.jump) != 0) {
        result->code = errors.manager.msg_code;
        jpeg_destroy_compress(&encoder);
        return;
    }
    jpeg_create_compress(&encoder);
    result->initFailed = false;
    jpeg_mem_dest(&encoder, output, outputSize);
    encoder.image_width = static_cast<JDIMENSION>(dib.Width());
    encoder.image_height = static_cast<JDIMENSION>(dib.Height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_EXT_BGR;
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

std::string EncodeJpeg(const clsDIBSection& dib, int quality) {
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    EncodeResult result;
    Encode(dib, quality, &output, &outputSize, &result);
    std::string bytes;
    if (result.code == 0 && output != nullptr) {
        bytes.assign(reinterpret_cast<const char*>(output), outputSize);
    }
    std::free(output);
    if (result.initFailed) {
        throw JpegError("Failed to initialise the IJL library: " + std::to_string(result.code));
    }
    if (result.code != 0) {
        throw JpegError("Failed to save to JPG " + std::to_string(result.code));
    }
    return bytes;
}

} // namespace

bool SaveDibAsJpeg(platform::FileSystem& fileSystem, const clsDIBSection& dib,
                   const std::string& jpegFile, int quality) {
    const std::string bytes = EncodeJpeg(dib, quality);
    const bool replacing = fileSystem.IsFile(jpegFile);
    std::uint32_t attributes = platform::kAttrNormal;
    platform::FileTime modified;
    if (replacing) {
        attributes = fileSystem.GetAttributes(jpegFile);
        modified = fileSystem.GetModifiedTime(jpegFile);
    }
    fileSystem.ReplaceFile(jpegFile, bytes);
    if (replacing) {
        fileSystem.SetModifiedTime(jpegFile, modified);
        fileSystem.SetAttributes(jpegFile, attributes);
    }
    return true;
}

} // namespace images
