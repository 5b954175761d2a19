// zelvan-card-catalogue: fills the card payload catalogue of a content folder.
//
//     zelvan-card-catalogue [--content DIR] [--check]
#include "tools/content/CardCatalogueBuilder.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return ContentTools::RunCardCatalogueTool(std::vector<std::string>(argv + 1, argv + argc));
}
