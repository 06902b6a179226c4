#pragma once

#include <memory>
#include <string>

class Surface;

// The makers of the three image files. Each reads its sources from the folder and hands back
// the finished sheet, or null with the fault in problem.
std::unique_ptr<Surface> makeCardFrontsSheet(const std::string& sources, std::string& problem);
std::unique_ptr<Surface> makeCardBacksSheet(const std::string& sources, std::string& problem);
std::unique_ptr<Surface> makeImagesSheet(const std::string& sources, std::string& problem);
