// zelvan-offer-catalogue: fills the special offers' payload catalogue of a content folder.
//
//     zelvan-offer-catalogue [--content DIR] [--check]
#include "tools/content/OfferCatalogueBuilder.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return ContentTools::RunOfferCatalogueTool(std::vector<std::string>(argv + 1, argv + argc));
}
