#pragma once

#include <QByteArrayView>

#include <cstring>
#include <vector>

// Finds the boundary in linear time whatever the boundary and the text look like (the
// sender chooses both; the toolkit's search degrades on repetitive needles). Knuth-Morris-Pratt,
// with memchr to skip ahead while nothing is matched.
class BoundaryFinder
{
public:
    explicit BoundaryFinder(QByteArrayView pattern) : needle(pattern), fallback(size_t(pattern.size()), 0)
    {
        qsizetype k = 0;
        for (qsizetype i = 1; i < needle.size(); ++i) {
            while (k > 0 && needle[i] != needle[k])
                k = fallback[size_t(k - 1)];
            if (needle[i] == needle[k])
                ++k;
            fallback[size_t(i)] = k;
        }
    }

    qsizetype indexIn(QByteArrayView text, qsizetype from) const
    {
        const qsizetype n = text.size();
        const qsizetype m = needle.size();
        if (m == 0 || from < 0 || from >= n)
            return -1;
        const char *data = text.data();
        qsizetype matched = 0;
        for (qsizetype i = from; i < n; ++i) {
            if (matched == 0) {
                const void *hit = std::memchr(data + i, needle[0], size_t(n - i));
                if (!hit)
                    return -1;
                i = static_cast<const char *>(hit) - data;
            }
            while (matched > 0 && data[i] != needle[matched])
                matched = fallback[size_t(matched - 1)];
            if (data[i] == needle[matched])
                ++matched;
            if (matched == m)
                return i - m + 1;
        }
        return -1;
    }

private:
    QByteArrayView needle;
    std::vector<qsizetype> fallback;
};
