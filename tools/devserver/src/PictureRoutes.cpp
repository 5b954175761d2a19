#include "tools/devserver/PictureRoutes.h"

#include <fstream>
#include <iterator>
#include <string>

namespace DevServer
{
    namespace
    {
        const char* ImageType(const std::filesystem::path& file)
        {
            const std::string extension = file.extension().string();
            if (extension == ".png")
                return "image/png";
            if (extension == ".jpg" || extension == ".jpeg")
                return "image/jpeg";
            return "application/octet-stream";
        }
    } // namespace

    void RegisterPictureRoutes(httplib::Server& server, std::shared_ptr<Backend> backend, std::filesystem::path folder)
    {
        server.Get(R"(/pictures/([^/]+))",
                   [backend, folder](const httplib::Request& req, httplib::Response& res)
                   {
                       backend->Stalls.Hold("/pictures");
                       if (const std::optional<int> failure = backend->Failures.Take("/pictures"))
                       {
                           res.status = *failure;
                           return;
                       }
                       const std::string name = req.matches[1];
                       const std::filesystem::path file = folder / name;
                       std::ifstream in(file, std::ios::binary);
                       if (name.empty() || name.front() == '.' || !in)
                       {
                           res.status = 404;
                           return;
                       }
                       const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                       res.status = 200;
                       res.set_content(bytes, ImageType(file));
                   });
    }
} // namespace DevServer
