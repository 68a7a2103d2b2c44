/*
 * Builds the values and the INI text of an offline-scrutiny file, and reads such a file back. On
 * the way out the entry functions compose fixed-width strings and Scrittore_Scr adds them key by
 * key; studente calls come before classi so that the student section stands first. On the way in
 * Leggi_File_Scr decodes the bytes and Analizza_Scr checks each line and notes where each value
 * lies. Later lookups by valore and riga depend on both sides folding section and key alike.
 */
#include "exchange/scrutiny/file_scrutinio.h"

#include "exchange/importazione.h"
#include "platform/ini/document.h"
#include "platform/text/codec.h"
#include "shell/messaggi.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace exchange::scrutiny {

QString Nome_File_Scr(const QString& scuola, const QString& classe, const QString& frazione, int k) {
  return QStringLiteral("Scuola_") + scuola + QStringLiteral("_Classe_") + classe + QStringLiteral("_FT_") +
         frazione + QLatin1Char('_') + QString::number(k) + QStringLiteral(".scr");
}

QString Campo_Scr(const QString& testo, int larghezza) {
  return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

// One blank replaces one character, so the columns of a fixed-width value do not shift.
QString Valore_Scr(const QString& testo) {
  QString out = testo;
  for (QChar& c : out)
    if (c == QLatin1Char('=') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return out;
}

QString Intestazione_Classe_Scr(const QString& idClasse, const QString& voceClasse) {
  return Campo_Scr(idClasse, 10) + Campo_Scr(voceClasse, 30);
}

// The student code is appended as it stands: the entry has the twelve characters that
// Codici_Studenti_Scr steps by only when the code has eight.
QString Voce_Studente_Scr(const QString& piano, const QString& alunno) {
  return Campo_Scr(piano, 4) + alunno;
}

QString Voce_Materia_Scr(const QString& materia, const QString& flags, const QString& descrizione,
                         const QString& flagTm, const QString& flagCe) {
  // leftJustified fills the subject id but does not cut it, so an id over ten characters would
  // move the columns after it; the description is cut at 30.
  return materia.leftJustified(10, QLatin1Char(' ')) + flags + Campo_Scr(descrizione, 30) + flagTm + flagCe;
}

QString Voce_Voti_Scr(const QString& materia, const QString& codiciVoto, const QString& ore) {
  return materia.leftJustified(10, QLatin1Char(' ')) + codiciVoto + ore;
}

QString Valore_Studente_Scr(const QString& cognome, const QString& nome, const QString& partiVoti) {
  return Campo_Scr(cognome + QLatin1Char(' ') + nome, 30) + partiVoti;
}

// Each call parses the text, sets one key and turns it back into text. Only this method raises
// studenti_, so classi alone leaves the writer vuoto.
void Scrittore_Scr::studente(const QString& codice, const QString& valore) {
  platform::ini::Document d(testo_);
  d.set(Sezione_Studenti_Scr, QStringLiteral("Stu_") + Valore_Scr(codice), Valore_Scr(valore));
  testo_ = d.text();
  ++studenti_;
}

void Scrittore_Scr::classi(const Testata_Scr& t, const QString& classe, const QString& piano,
                           const QString& materie) {
  platform::ini::Document d(testo_);
  const QString& s = Sezione_Classi_Scr;
  d.set(s, QStringLiteral("Release_Programma"), Valore_Scr(t.release));
  d.set(s, QStringLiteral("Anno_Scolastico"), Valore_Scr(t.anno));
  d.set(s, QStringLiteral("Codice_Scuola"), Valore_Scr(t.scuola));
  d.set(s, QStringLiteral("Ordine_Scuola"), Valore_Scr(t.ordine));
  d.set(s, QStringLiteral("Frazione_Temporale"), Valore_Scr(t.frazione));
  d.set(s, QStringLiteral("Classe"), Valore_Scr(classe));
  d.set(s, QStringLiteral("Materie_") + Valore_Scr(piano), Valore_Scr(materie));
  testo_ = d.text();
}

QString Scrittore_Scr::testo() const {
  return testo_;
}

QStringList Scrittore_Scr::righe() const {
  QStringList r = testo_.split(QStringLiteral("\r\n"));
  // Text that ends in CR LF splits into a last empty piece, dropped here; empty text therefore
  // gives no lines.
  if (!r.isEmpty() && r.back().isEmpty()) r.removeLast();
  return r;
}

// Two characters replace two, so the length holds, and a replaced pair is not found again:
// "a||||b" gets two line ends.
QString Ripristina_A_Capo(QString testo) {
  for (qsizetype i = testo.indexOf(QStringLiteral("||")); i >= 0; i = testo.indexOf(QStringLiteral("||"))) {
    testo[i] = QLatin1Char('\r');
    testo[i + 1] = QLatin1Char('\n');
  }
  return testo;
}

namespace {

// The blanks the profile functions trim, and no other kind of space.
bool biancoIni(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

QStringView senzaBianchiIni(QStringView s) {
  while (!s.isEmpty() && biancoIni(s.front())) s = s.mid(1);
  while (!s.isEmpty() && biancoIni(s.back())) s.chop(1);
  return s;
}

// Must give the same key as Analizza_Scr builds. A line end joins the parts because neither can
// hold one in a parsed file, so two different pairs cannot share a key.
QString chiaveVoceScr(QStringView sezione, QStringView chiave) {
  return senzaBianchiIni(sezione).toString().toCaseFolded() + QLatin1Char('\n') +
         senzaBianchiIni(chiave).toString().toCaseFolded();
}

}  // namespace

std::optional<qsizetype> Contenuto_Scr::riga(const QString& sezione, const QString& chiave) const {
  const auto v = voci.constFind(chiaveVoceScr(sezione, chiave));
  if (v == voci.constEnd()) return std::nullopt;
  return v->riga;
}

QString Contenuto_Scr::valore(const QString& sezione, const QString& chiave) const {
  const auto v = voci.constFind(chiaveVoceScr(sezione, chiave));
  if (v == voci.constEnd()) return QString();
  // Trimmed, one pair of enclosing quotes ("" or '') removed, as the profile functions read it.
  QStringView letto = senzaBianchiIni(QStringView(testo).mid(v->inizio, v->lunghezza));
  // The size test keeps a single quote character from counting as its own pair.
  if (letto.size() >= 2 && (letto.front() == QLatin1Char('"') || letto.front() == QLatin1Char('\'')) &&
      letto.back() == letto.front())
    letto = letto.mid(1, letto.size() - 2);
  return letto.toString().trimmed();
}

namespace {

// A character no text file of the offline program holds: a control other than tab, or one of the
// bytes Windows-1252 leaves undefined.
bool carattereEstraneoScr(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\t') return false;
  return u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

bool rigaValidaScr(const QString& riga) {
  const QString corpo = riga.trimmed();
  if (corpo.isEmpty() || corpo.startsWith(QLatin1Char(';'))) return true;
  if (corpo.startsWith(QLatin1Char('['))) return corpo.lastIndexOf(QLatin1Char(']')) > 0;
  const qsizetype uguale = corpo.indexOf(QLatin1Char('='));
  // A key needs a name before its "=": "=5" is refused, while "x=" passes with an empty value.
  return uguale > 0 && !corpo.left(uguale).trimmed().isEmpty();
}

}  // namespace

// Goes through the text once, refusing the file at the first bad line and recording where each
// value stands instead of copying it. A refusal returns with voci empty and testo not set, so
// valore gives "" for each key.
Contenuto_Scr Analizza_Scr(const QString& testo, const QString& nome) {
  Contenuto_Scr c;
  long numero = 0;
  qsizetype inizio = 0;
  QString sezione;
  QSet<QString> sezioniViste;
  // Keys before the first section, or in a later section of a name already seen, are checked for
  // form but not recorded.
  bool inSezione = false, sezioneValida = false;
  while (inizio < testo.size()) {
    ++numero;
    qsizetype fine = inizio;
    while (fine < testo.size() && testo.at(fine) != QLatin1Char('\r') && testo.at(fine) != QLatin1Char('\n')) ++fine;
    const QString riga = testo.mid(inizio, fine - inizio);
    // The last line needs its line end: "Classe=5A" at the very end counts as cut short, while
    // trailing blanks pass.
    if (fine >= testo.size() && !riga.trimmed().isEmpty()) {
      c.voci.clear();  // a refused file gives no value
      c.errore = Errore_Riga(nome, numero, 1, QStringLiteral("la riga è incompleta (il file è troncato)"));
      return c;
    }
    for (const QChar ch : riga)
      if (carattereEstraneoScr(ch)) {
        c.voci.clear();  // a refused file gives no value
        c.errore = Errore_Riga(nome, numero, 1,
                               QStringLiteral("carattere non ammesso (codice") +
                                   shell::Str(long(ch.unicode())) + QStringLiteral(")"));
        return c;
      }
    if (!rigaValidaScr(riga)) {
      const QString chiave = riga.trimmed().left(30);
      c.voci.clear();  // a refused file gives no value
      c.errore = Errore_Riga(nome, numero, 1,
                             QStringLiteral("la riga <") + chiave +
                                 QStringLiteral("> non è né una sezione né una chiave con \"=\""));
      return c;
    }
    // A section opens; a key of the first section of its name is kept at its first line.
    const QStringView corpo = senzaBianchiIni(riga);
    // The last bracket closes the name, so "[A]B]" opens the section "a]b", and text after that
    // bracket is ignored.
    const qsizetype chiusa = corpo.startsWith(QLatin1Char('[')) ? corpo.lastIndexOf(QLatin1Char(']')) : -1;
    if (chiusa > 0) {
      sezione = senzaBianchiIni(corpo.mid(1, chiusa - 1)).toString().toCaseFolded();
      sezioneValida = !sezioniViste.contains(sezione);
      sezioniViste.insert(sezione);
      inSezione = true;
    } else if (!corpo.startsWith(QLatin1Char(';')) && inSezione && sezioneValida) {
      const qsizetype uguale = riga.indexOf(QLatin1Char('='));
      if (uguale >= 0) {
        const QStringView chiave = senzaBianchiIni(QStringView(riga).left(uguale));
        if (!chiave.isEmpty()) {
          const QString k = sezione + QLatin1Char('\n') + chiave.toString().toCaseFolded();
          // The place is counted in the whole text. For "Classe=5A" starting at 100, the "=" is at
          // 6 and the line ends at 109: the value starts at 107 and its length is 109 - 100 - 6 -
          // 1 = 2.
          if (!c.voci.contains(k))
            c.voci.insert(k, {numero, inizio + uguale + 1, fine - inizio - uguale - 1});
        }
      }
    }
    // CR LF counts as one line end, as does a CR or LF alone, so numero stays right.
    if (fine < testo.size() && testo.at(fine) == QLatin1Char('\r') && fine + 1 < testo.size() &&
        testo.at(fine + 1) == QLatin1Char('\n'))
      ++fine;
    inizio = fine + 1;
  }
  // Set before the header values are read, because valore cuts them out of testo.
  c.testo = testo;
  const QString& s = Sezione_Classi_Scr;
  c.anno = c.valore(s, QStringLiteral("Anno_Scolastico"));
  c.scuola = c.valore(s, QStringLiteral("Codice_Scuola"));
  c.ordine = c.valore(s, QStringLiteral("Ordine_Scuola"));
  c.frazione = c.valore(s, QStringLiteral("Frazione_Temporale"));
  c.classe = c.valore(s, QStringLiteral("Classe"));
  return c;
}

Contenuto_Scr Leggi_File_Scr(const QString& percorso, const QString& nome) {
  Contenuto_Scr c;
  QFile f(percorso);
  if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly)) {
    c.errore = Errore_File(percorso);
    return c;
  }
  // Decoded a block at a time: the file's bytes and their text are never held whole together.
  QString testo;
  // Windows-1252 has one byte to a character, so the byte count is room enough and a block border
  // cannot split a character.
  testo.reserve(qsizetype(f.size()));
  for (QByteArray blocco; !(blocco = f.read(1 << 20)).isEmpty();)
    testo += platform::text::fromWindows1252(blocco);
  bool vuoto = true;
  for (const QChar ch : testo)
    if (!(ch == QLatin1Char(' ') || (ch >= QLatin1Char('\t') && ch <= QLatin1Char('\r')))) {
      vuoto = false;
      break;
    }
  // Refused here because Analizza_Scr would accept a text of blank lines, with no values and no
  // error.
  if (vuoto) {
    c.errore = Errore_File_Vuoto(percorso);
    return c;
  }
  return Analizza_Scr(testo, nome);
}

QStringList Codici_Studenti_Scr(const QString& classe) {
  const QString parte = classe.mid(40);
  // A value read through valore is trimmed, so its last entry may be short: 34 characters give
  // 2.83, hence 3 entries. With 30 the result is 2.5, rounded to 2, and the six left over are
  // dropped; 42 give 3.5, hence 4.
  const long quanti = std::lrint(double(parte.size()) / 12.0);  // halves to even
  QStringList codici;
  for (long i = 1; i <= quanti; ++i) codici << parte.mid(12 * i - 12, 12).mid(4, 8);
  return codici;
}

}  // namespace exchange::scrutiny
