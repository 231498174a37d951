/*
 * Passes every argument after the program name to AdminTool::run, whose result is the exit status.
 */
#include "AdminTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    tandle::AdminTool tool(std::cout, std::cerr, std::cin);
    return tool.run(args);
}
