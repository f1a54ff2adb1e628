/*
 * Writes the sample package that the load tests for stored packages and for Staging share. Its
 * names mix upper and lower case on purpose of the comparison, since the tests expect them in
 * lower case. The tests also count its 20 files, so a file added here changes their expected lists
 * and numbers.
 */
#pragma once

#include "tests/support/TempDrive.h"

#include <string>

namespace storetest {

// A small aircraft package as it comes from an archive: one file of every kind, below dir
// (ending "\").
inline void WriteRealisticPackage(testsupport::TempDrive& drive, const std::string& dir) {
    drive.WriteFile(dir + "Aircraft.cfg", "[fltsim.0]\r\ntitle=Piper Cub\r\nmodel=\r\n");
    drive.WriteFile(dir + "Cub.air", "air");
    drive.WriteFile(dir + "Cub_check.txt", "check");
    drive.WriteFile(dir + "Panel\\Panel.cfg",
                    "[Window00]\r\nfile=Cub_Panel.bmp\r\ngauge00=cub!airspeed, 10,10\r\n");
    drive.WriteFile(dir + "Panel\\Cub_Panel.bmp", "bmp");
    drive.WriteFile(dir + "Gauges\\Cub.gau", "gau");
    drive.WriteFile(dir + "Sound\\Sound.cfg", "[ENGINE]\r\nfilename=cub_engine\r\n");
    drive.WriteFile(dir + "Sound\\Cub_Engine.wav", "wav");
    drive.WriteFile(dir + "Sound\\Wind.wav", "wav");
    drive.WriteFile(dir + "Model\\Model.cfg", "[models]\r\nnormal=cub\r\n");
    drive.WriteFile(dir + "Model\\Cub.mdl", "mdl");
    // The one large file: 1,100,000 bytes are 1.07 Meg, and the few bytes of the others leave the
    // label at "1 Meg".
    drive.WriteFile(dir + "Texture\\Cub_T.bmp", std::string(1'100'000, 't'));
    drive.WriteFile(dir + "Texture\\Cub.r8", "r8");
    drive.WriteFile(dir + "Readme.txt", "read me");
    drive.WriteFile(dir + "Docs\\Manual.htm", "<html>");
    drive.WriteFile(dir + "Cub.jpg", "jpg");
    drive.WriteFile(dir + "Pictures\\(Cub).jpg", "jpg");
    drive.WriteFile(dir + "Effects\\fx_cub.fx", "fx");
    // An executable makes a Staging load show its notice, so a test that loads this package there
    // must script that message.
    drive.WriteFile(dir + "Setup.exe", "MZ");
    drive.WriteFile(dir + "Thumbs.db", "db");
}

} // namespace storetest
