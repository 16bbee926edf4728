#include "desktop/data/hostlookup.h"

#include "platform/ui/seam.h"

#include <netdb.h>
#include <sys/socket.h>

namespace korvell {
namespace {

    // getaddrinfo, as libpq calls it for a host name.
    class SystemLookup final : public HostLookup {
    public:
        QStringList addresses(const QString& host) const override
        {
            addrinfo hints {};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0)
                return {};
            QStringList numeric;
            for (const addrinfo* a = found; a; a = a->ai_next) {
                char text[NI_MAXHOST];
                if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0
                    && !numeric.contains(QString::fromUtf8(text)))
                    numeric << QString::fromUtf8(text);
            }
            freeaddrinfo(found);
            return numeric;
        }
    };

    const SystemLookup systemLookup;
    platform::Seam<const HostLookup> seam(systemLookup);

    bool isNumeric(const QString& host)
    {
        addrinfo hints {};
        hints.ai_flags = AI_NUMERICHOST;
        addrinfo* found = nullptr;
        const bool numeric = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) == 0;
        if (found)
            freeaddrinfo(found);
        return numeric;
    }

} // namespace

const HostLookup& hostLookup()
{
    return seam.get();
}

const HostLookup* setHostLookup(const HostLookup* lookup)
{
    return seam.install(lookup);
}

QString hostForEachAddress(const QString& host, const QStringList& addresses)
{
    return addresses.isEmpty() ? host : QStringList(addresses.size(), host).join(',');
}

QStringList serverAddresses(const QString& host)
{
    if (host.isEmpty() || host.startsWith('/') || host.contains(',') || isNumeric(host))
        return {};
    return hostLookup().addresses(host);
}

} // namespace korvell
