#include <iostream>

#include "scenes/registry.h"

int main() {
    for (const auto& name : scenes::registry().names()) std::cout << name << "\n";
    return 0;
}
