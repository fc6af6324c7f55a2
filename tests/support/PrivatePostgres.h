#pragma once
// A PostgreSQL cluster of the test's own: made with initdb in a temporary folder and reachable
// only through a Unix socket there, never the system's server. As root the server runs as the
// `postgres` system user, which PostgreSQL requires.

#include <QString>

class PrivatePostgres {
public:
    // Makes and starts the cluster, or ends the test run: without it the tests test nothing.
    PrivatePostgres();
    ~PrivatePostgres();
    PrivatePostgres(const PrivatePostgres&) = delete;
    PrivatePostgres& operator=(const PrivatePostgres&) = delete;

    // A libpq connection string for a new, empty database of the cluster.
    QString newDatabase();

    // Stops the server (fast shutdown, dropping its connections) and starts it again.
    void stop();
    void start();

private:
    QString connectionTo(const QString& database) const;
    void watchTestProcess() const;
    bool runAsServerUser(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QString root_;
    int databases_ = 0;
    bool running_ = false;
};
