#pragma once

#include <cstddef>
#include <string>

namespace orvane
{
// How far an upload has come, for the line under its progress bar.
struct UploadProgress
{
    std::size_t sent = 0;    // bytes the organ has acknowledged
    std::size_t total = 0;   // bytes of the file
    double seconds = 0.0;    // since the transfer started
    double organShare = 0.0; // the organ's own report, 0..1
};

// "45% stored by the organ - 123.4 KB of 1.0 MB sent - 48.2 KB/s - about 21 s left"; the rate and
// the time left appear once there is a rate to tell.
std::string uploadProgressText(const UploadProgress& progress);

// "Receiving the organ's configuration: 35 of 71 stops" (without the count until the sections have
// announced their stops).
std::string downloadProgressText(int stopsReceived, int stopsAnnounced);

// "512 bytes", "123.4 KB", "1.0 MB".
std::string byteCountText(double bytes);
} // namespace orvane
