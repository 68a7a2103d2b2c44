/*
 * Cuts TAB lines into lists of fixed length and builds the tutors and the municipality table from
 * them. Dividi_Tab fills up short lines with empty texts, and the rest of the code leans on this
 * when it indexes a position directly. The municipalities stay in memory and are searched line by
 * line.
 */
#include "exchange/students/argo.h"

#include "platform/paths/paths.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"

#include <QFileInfo>

namespace exchange::students {

namespace {

QString senzaBlanchiArgo(QStringView t) {
  qsizetype i = 0;
  qsizetype f = t.size();
  while (i < f && t[i] == QLatin1Char(' ')) ++i;
  while (f > i && t[f - 1] == QLatin1Char(' ')) --f;
  return t.mid(i, f - i).toString();
}

}  // namespace

// The result has exactly `quanti` entries. "A", TAB, "B" cut into 3 gives "A", "", "": no TAB
// follows "B", so the search fails there and for the rest.
QStringList Dividi_Tab(const QString& riga, int quanti) {
  QStringList campi;
  qsizetype inizio = 0;
  for (int i = 0; i < quanti; ++i) {
    const qsizetype tab = riga.indexOf(QLatin1Char('\t'), inizio);
    if (tab < 0) {
      campi << QString();
      continue;
    }
    campi << senzaBlanchiArgo(QStringView(riga).mid(inizio, tab - inizio));
    inizio = tab + 1;
  }
  return campi;
}

int Conta_Tab(const QString& riga) {
  return static_cast<int>(riga.count(QLatin1Char('\t')));
}

QString Senza_Primo_Apostrofo(const QString& testo) {
  QString t = testo;
  const qsizetype i = t.indexOf(QLatin1Char('\''));
  if (i >= 0) t[i] = QLatin1Char(' ');
  return t;
}

std::optional<QDate> Tutore_Argo::nascita() const {
  return platform::text::parseDate(campi.value(4));
}

QList<Tutore_Argo> Leggi_Tutori_Argo(const QString& percorso) {
  const QStringList righe = platform::text::readLines(percorso);
  QList<Tutore_Argo> tutori;
  for (qsizetype n = 0; n < righe.size(); ++n) {
    const QString& r = righe.at(n);
    if (Conta_Tab(r) < 5) continue;
    // The number counts from 1 and includes the lines passed over, so it matches the line seen in
    // an editor.
    Tutore_Argo t{static_cast<long>(n + 1), Dividi_Tab(r, 17)};
    t.campi[1] = Senza_Primo_Apostrofo(t.campi.at(1));
    t.campi[2] = Senza_Primo_Apostrofo(t.campi.at(2));
    if (t.cognome().isEmpty() && t.nome().isEmpty()) continue;
    tutori << t;
  }
  return tutori;
}

Comuni_Argo Comuni_Argo::Leggi(const QString& percorso) {
  Comuni_Argo c;
  if (!QFileInfo(percorso).isFile()) return c;
  // Set before reading, so an empty file still counts as present.
  c.presente_ = true;
  for (const QString& r : platform::text::readLines(percorso)) c.righe_ << Dividi_Tab(r, 5);
  return c;
}

QString Comuni_Argo::codiceCatastale(int posizione, const QString& chiave) const {
  if (posizione < 1 || posizione > 5) return QString();
  for (const QStringList& r : righe_)
    if (r.at(posizione - 1) == chiave) return r.at(3);
  return QString();
}

QString Testo_Comuni_Argo_Mancante() {
  return QStringLiteral(
      "Il file <COMUNI.TXT> non è presente: i luoghi di nascita e residenza dei tutori non vengono impostati.");
}

}  // namespace exchange::students
