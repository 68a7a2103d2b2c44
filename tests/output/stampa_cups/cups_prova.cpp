/*
 * Runs a private CUPS scheduler for the tests, on a free loopback port and with its configuration,
 * spool and logs in a folder of its own. The constructor starts it and points libcups and child
 * programs at it; the destructor stops it and puts the earlier server setting back. A failed start
 * does not throw but leaves its reason in assente_. Queues are managed with the CUPS command line
 * tools, while jobs are read through libcups and their documents straight from the spool.
 */
#include "cups_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace prova {

namespace {

// A port of 127.0.0.1 that nobody holds now.
int portaLibera() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in indirizzo{};
  indirizzo.sin_family = AF_INET;
  indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the kernel to pick a free port; getsockname then tells which one. The socket is
  // closed before returning so that cupsd can bind that port. A result of 0 means failure.
  indirizzo.sin_port = 0;
  socklen_t lunghezza = sizeof(indirizzo);
  int porta = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof(indirizzo)) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) == 0)
    porta = ntohs(indirizzo.sin_port);
  ::close(s);
  return porta;
}

bool scrivi(const QString& percorso, const QString& testo) {
  QFile f(percorso);
  // The count is compared in UTF-8 bytes, not characters, because write() returns bytes; a short
  // write gives false.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(testo.toUtf8()) == testo.toUtf8().size();
}

// Given explicit folders, findExecutable looks only there and not in PATH, which often lacks the
// sbin folders for ordinary users. The result is empty when nothing is found.
QString cerca(const QString& programma) {
  return QStandardPaths::findExecutable(programma, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                    QStringLiteral("/sbin"), QStringLiteral("/bin")});
}

}  // namespace

CupsProva::CupsProva() {
  // qgetenv returns an empty value both for an unset and for an empty variable, so this flag tells
  // them apart. Both are read before avvia() overwrites the variable.
  cerano_ = qEnvironmentVariableIsSet("CUPS_SERVER");
  serverPrima_ = qgetenv("CUPS_SERVER");
  avvia();
}

void CupsProva::avvia() {
  const QString cupsd = cerca(QStringLiteral("cupsd"));
  if (cupsd.isEmpty()) {
    assente_ = QStringLiteral("cupsd non è installato (pacchetto cups)");
    return;
  }
  for (const QString& comando : {QStringLiteral("lpadmin"), QStringLiteral("cupsreject"),
                                 QStringLiteral("cupsdisable"), QStringLiteral("lpstat")}) {
    if (cerca(comando).isEmpty()) {
      assente_ = comando + QStringLiteral(" non è installato (pacchetti cups, cups-client)");
      return;
    }
  }
  if (!cartella_.isValid()) {
    assente_ = QStringLiteral("impossibile creare la cartella del server CUPS");
    return;
  }
  porta_ = portaLibera();
  if (porta_ == 0) {
    assente_ = QStringLiteral("nessuna porta libera su 127.0.0.1");
    return;
  }
  const QString radice = cartella_.path();
  // The scheduler's own user reads its spool below this folder.
  QFile::setPermissions(radice, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // These folders must exist before the files are written, as QFile does not create missing
  // parents.
  for (const char* sotto : {"etc", "spool", "tmp", "cache", "run", "log"})
    QDir().mkpath(radice + QLatin1Char('/') + QLatin1String(sotto));
  const QString conf = radice + QStringLiteral("/etc/cupsd.conf");
  const QString files = radice + QStringLiteral("/etc/cups-files.conf");
  // Some settings serve other methods: PreserveJobFiles keeps the documents that documento()
  // reads, PreserveJobHistory keeps finished jobs for lavori(), and FileDevice allows the file:
  // device used by aggiungiCoda().
  const bool scritti =
      scrivi(conf,
             QStringLiteral("Listen 127.0.0.1:%1\n"
                            "Browsing No\n"
                            "BrowseLocalProtocols none\n"
                            "WebInterface No\n"
                            "DefaultAuthType None\n"
                            "LogLevel info\n"
                            "PreserveJobFiles Yes\n"
                            "PreserveJobHistory Yes\n"
                            "<Location />\n  Order allow,deny\n  Allow from 127.0.0.1\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                 .arg(porta_)) &&
      scrivi(files, QStringLiteral("ServerRoot %1/etc\n"
                                   "RequestRoot %1/spool\n"
                                   "TempDir %1/tmp\n"
                                   "CacheDir %1/cache\n"
                                   "StateDir %1/run\n"
                                   "Printcap %1/run/printcap\n"
                                   "ErrorLog %1/log/error_log\n"
                                   "AccessLog %1/log/access_log\n"
                                   "PageLog %1/log/page_log\n"
                                   "FileDevice Yes\n")
                        .arg(radice));
  if (!scritti) {
    assente_ = QStringLiteral("impossibile scrivere la configurazione del server CUPS");
    return;
  }

  cupsd_ = std::make_unique<QProcess>();
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  cupsd_->setStandardOutputFile(radice + QStringLiteral("/log/cupsd.out"));
  // A test that dies before its destructor takes its scheduler with it.
  cupsd_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // With -f cupsd stays in the foreground, so the QProcess is the scheduler itself, and its state
  // and terminate() refer to the right process.
  cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
  if (!cupsd_->waitForStarted(10000)) {
    assente_ = QStringLiteral("cupsd non si avvia: ") + cupsd_->errorString();
    // Without a process the destructor has nothing to stop; the CUPS_SERVER variable has not been
    // touched yet.
    cupsd_.reset();
    return;
  }
  // The variable reaches programs started from here on; cupsSetServer changes the default that
  // libcups uses in this process.
  qputenv("CUPS_SERVER", server().toUtf8());
  cupsSetServer(server().toUtf8().constData());
  // Ready when it answers.
  for (int i = 0; i < 100; ++i) {
    if (cupsd_->state() != QProcess::Running) break;
    http_t* http =
        httpConnect2("127.0.0.1", porta_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 200, nullptr);
    if (http != nullptr) {
      httpClose(http);
      return;
    }
    QThread::msleep(100);
  }
  QFile uscita(radice + QStringLiteral("/log/cupsd.out"));
  uscita.open(QIODevice::ReadOnly);
  // The reason joins the scheduler's own output with the last 400 characters of its log. cupsd_
  // stays set, so the destructor still ends the process.
  assente_ = QStringLiteral("cupsd non risponde: ") + QString::fromUtf8(uscita.readAll()).trimmed() +
             QLatin1Char(' ') + registro().right(400);
}

CupsProva::~CupsProva() {
  if (cupsd_) {
    // Ended by its own pid, and waited for.
    cupsd_->terminate();
    if (!cupsd_->waitForFinished(10000)) {
      cupsd_->kill();
      cupsd_->waitForFinished(5000);
    }
  }
  if (cerano_) {
    qputenv("CUPS_SERVER", serverPrima_);
  } else {
    qunsetenv("CUPS_SERVER");
  }
  // Null makes libcups look up its default again, so the environment is restored first.
  cupsSetServer(nullptr);
}

QString CupsProva::server() const {
  return QStringLiteral("127.0.0.1:%1").arg(porta_);
}

bool CupsProva::esegui(const QString& programma, QStringList argomenti) {
  argomenti.prepend(server());
  argomenti.prepend(QStringLiteral("-h"));
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(cerca(programma), argomenti);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(5000);
    ultimoErrore_ = programma + QStringLiteral(": non termina");
    return false;
  }
  // The output is kept on success too, so ultimoErrore_ alone does not mean failure. The exit code
  // counts only after a normal exit, hence both tests below.
  ultimoErrore_ = QString::fromUtf8(p.readAll()).trimmed();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool CupsProva::aggiungiCoda(const QString& nome, bool predefinita) {
  // The place of -E matters: after -p it enables the queue and makes it accept jobs, while before
  // it would ask for encryption. The device discards what is printed.
  if (!esegui(QStringLiteral("lpadmin"), {QStringLiteral("-p"), nome, QStringLiteral("-v"),
                                          QStringLiteral("file:///dev/null"), QStringLiteral("-E")}))
    return false;
  // The default is set by a second call; if that fails the result is false although the queue
  // exists.
  return !predefinita || esegui(QStringLiteral("lpadmin"), {QStringLiteral("-d"), nome});
}

bool CupsProva::rimuoviCoda(const QString& nome) {
  return esegui(QStringLiteral("lpadmin"), {QStringLiteral("-x"), nome});
}

bool CupsProva::rifiuta(const QString& nome) {
  // The queue refuses new jobs, but those it already holds can still print.
  return esegui(QStringLiteral("cupsreject"), {nome});
}

bool CupsProva::sospendi(const QString& nome) {
  // The opposite case to rifiuta(): jobs are still accepted but wait in the queue unprinted.
  return esegui(QStringLiteral("cupsdisable"), {nome});
}

QList<CupsProva::Lavoro> CupsProva::lavori() const {
  QList<Lavoro> elenco;
  cups_job_t* jobs = nullptr;
  // Null and 0 ask for every queue and every user, and finished jobs are included. A count of zero
  // or less skips the loop and gives an empty list.
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < n; ++i) {
    elenco.append(Lavoro{jobs[i].id, QString::fromUtf8(jobs[i].dest), QString::fromUtf8(jobs[i].title),
                         int(jobs[i].state)});
  }
  cupsFreeJobs(n, jobs);
  std::sort(elenco.begin(), elenco.end(), [](const Lavoro& a, const Lavoro& b) { return a.id < b.id; });
  return elenco;
}

QByteArray CupsProva::documento(int id) const {
  // The spool name has the job id padded to five digits, then the document number: job 7 gives
  // d00007-001, its first document. A file that cannot be opened gives the same empty result as an
  // empty one.
  QFile f(cartella_.path() + QStringLiteral("/spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString CupsProva::registro() const {
  QFile f(cartella_.path() + QStringLiteral("/log/error_log"));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace prova
