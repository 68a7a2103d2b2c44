/*
 * Translates votes between the two-character codes of the exchange files, the vote ids of the
 * database and the words for them. Coming in, Converte_Voti cuts the file's text into codes, turns
 * each into an id through the table of its column and checks that id against tb_alu_vt. Going out,
 * Legge_Id_Voto_Su_Tb_Alu_Vt reads a vote's row and Codice_Da_Parola makes the code from its word,
 * number and outcome. The two columns share the numeric codes but write most judgements
 * differently.
 */
#include "exchange/scrutiny/codici_voto.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <QHash>
#include <QStringList>

namespace exchange::scrutiny {

namespace {

// The codes of the two files that are not the vote id itself or a number.
struct Codice_Giudizio_Voto {
  const char* id;
  const char* scrutinio;  // nullptr: not a code of that file
  const char* registro;
};

// The id BUON is "BU" in one file and "0B" in the other; ML, MT and SC have no code in the
// register's column, so they are unknown there.
constexpr Codice_Giudizio_Voto kCodiciGiudizio[] = {
    {"BUON", "BU", "0B"}, {"DIST", "DI", "0D"}, {"INSU", "IN", "0I"}, {"ML", "ML", nullptr},
    {"MT", "MT", nullptr}, {"OTTI", "OT", "0O"}, {"SC", "SC", nullptr}, {"SUFF", "SU", "0S"},
    {"NC", "NC", "NC"},   {"NA", "NA", "NA"},
};

// Maps each code of a column to its vote id: "07" gives "7", while "10" and "4*" give themselves.
// Each table is built once, on first use, and then shared, so callers get a reference that stays
// valid.
const QHash<QString, QString>& tabellaCodiciVoto(Colonna_Codici colonna) {
  auto costruisci = [](Colonna_Codici c) {
    QHash<QString, QString> t;
    // An empty id means a known code that stands for no vote; Id_Da_Codice tells it apart from a
    // code that is not in the table.
    t.insert(QStringLiteral("00"), QString());
    if (c == Colonna_Codici::Registro) t.insert(QStringLiteral("0/"), QString());
    for (int n = 1; n <= 9; ++n) t.insert(QStringLiteral("0%1").arg(n), QString::number(n));
    t.insert(QStringLiteral("10"), QStringLiteral("10"));
    for (int n = 1; n <= 6; ++n) t.insert(QStringLiteral("%1*").arg(n), QStringLiteral("%1*").arg(n));
    for (const Codice_Giudizio_Voto& g : kCodiciGiudizio) {
      const char* codice = c == Colonna_Codici::Scrutinio ? g.scrutinio : g.registro;
      if (codice) t.insert(QString::fromLatin1(codice), QString::fromLatin1(g.id));
    }
    return t;
  };
  static const QHash<QString, QString> scrutinio = costruisci(Colonna_Codici::Scrutinio);
  static const QHash<QString, QString> registro = costruisci(Colonna_Codici::Registro);
  return colonna == Colonna_Codici::Scrutinio ? scrutinio : registro;
}

// The keys are in capitals because Codice_Da_Parola raises the word first. The values are codes of
// the Scrutinio column, not of Registro.
const QHash<QString, QString>& paroleGiudizioVoto() {
  static const QHash<QString, QString> t = {
      {QStringLiteral("BUONO"), QStringLiteral("BU")},
      {QStringLiteral("DISTINTO"), QStringLiteral("DI")},
      {QStringLiteral("INSUFFICIENTE"), QStringLiteral("IN")},
      {QStringLiteral("MOLTO"), QStringLiteral("ML")},
      {QStringLiteral("MOLTISSIMO"), QStringLiteral("MT")},
      {QStringLiteral("OTTIMO"), QStringLiteral("OT")},
      {QStringLiteral("SCARSO"), QStringLiteral("SC")},
      {QStringLiteral("SUFFICIENTE"), QStringLiteral("SU")},
      {QStringLiteral("NON CLASSIFICATO"), QStringLiteral("NC")},
      {QStringLiteral("N.C."), QStringLiteral("NC")},
      {QStringLiteral("NON AVVALERSI"), QStringLiteral("NA")},
      {QStringLiteral("NON.AVV"), QStringLiteral("NA")},
      {QStringLiteral("NON AVVALERSI INSEGNAMENTO"), QStringLiteral("NA")},
  };
  return t;
}

// Tells only that the word stands for a number; the number itself comes from the vote's row. The
// match is on the whole word, in capitals.
bool parolaNumericaVoto(const QString& parola) {
  static const QStringList numeriche = {
      QStringLiteral("UNO"),     QStringLiteral("DUE"),    QStringLiteral("TRE"),
      QStringLiteral("QUATTRO"), QStringLiteral("CINQUE"), QStringLiteral("SEX"),
      QStringLiteral("SEX CON DEBITO FORMATIVO"),          QStringLiteral("SEI"),
      QStringLiteral("SETTE"),   QStringLiteral("OTTO"),   QStringLiteral("NOVE"),
      QStringLiteral("DIECI"),   QStringLiteral("UNO*"),   QStringLiteral("DUE*"),
      QStringLiteral("TRE*"),    QStringLiteral("QUATTRO*"), QStringLiteral("CINQUE*"),
      QStringLiteral("SEX*"),    QStringLiteral("SEI*")};
  return numeriche.contains(parola);
}

}  // namespace

// The code is trimmed but its case is kept, so "bu" is not found. Callers must test for nothing
// before using the text, since an empty id is a valid answer.
std::optional<QString> Id_Da_Codice(Colonna_Codici colonna, const QString& codice) {
  const auto& t = tabellaCodiciVoto(colonna);
  const auto it = t.constFind(codice.trimmed());
  if (it == t.constEnd()) return std::nullopt;
  return *it;
}

QString Codice_Da_Parola(const QString& parola, const QVariant& valoreNumerico, const QVariant& esito) {
  const QString maiuscola = parola.toUpper();
  if (parolaNumericaVoto(maiuscola)) {
    QString codice = platform::text::valueToText(valoreNumerico);
    // The star comes from the outcome, not from a star in the word: number 5 with outcome 0 gives
    // "5*", and with a null or other outcome "5".
    if (!esito.isNull() && esito.toInt() == 0) codice += QLatin1Char('*');
    return codice;
  }
  // A word in neither list falls back to "00", the code of no vote.
  return paroleGiudizioVoto().value(maiuscola, QStringLiteral("00"));
}

QString Voto_In_Lettere(const QString& idVoto) {
  static const QStringList parole = {
      QStringLiteral("NON CLASSIFICATO"), QStringLiteral("UNO"),   QStringLiteral("DUE"),
      QStringLiteral("TRE"),              QStringLiteral("QUATTRO"), QStringLiteral("CINQUE"),
      QStringLiteral("SEI"),              QStringLiteral("SETTE"), QStringLiteral("OTTO"),
      QStringLiteral("NOVE"),             QStringLiteral("DIECI")};
  // The comparison is on the exact text: "7" gives SETTE, but "07", "5*" or an empty id matches no
  // number and ends as ESONERO.
  for (int n = 0; n < parole.size(); ++n)
    if (idVoto == QString::number(n)) return parole.at(n);
  return QStringLiteral("ESONERO");
}

int Legge_Id_Voto_Su_Tb_Alu_Vt(platform::Ambiente& ambiente, int Modo, const QString& Id_Voto,
                               QString& Codice_Voto) {
  // Set before the read, so the caller has a defined code on every return, also when the row is
  // missing or only its existence is asked.
  Codice_Voto = QStringLiteral("00");
  const output::Lettura_Codice riga = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_alu_vt"), {QStringLiteral("fs_vt_id")}, {Id_Voto},
      {QStringLiteral("fs_vt_val_lett"), QStringLiteral("fi_vt_val_num"), QStringLiteral("fi_vt_esito")}, true,
      true);
  if (riga.numeroErrore(0) == platform::codici::NessunRecordCorrente) return 1;
  // Any mode but 1 is a pure check that the vote exists: it returns 0 and leaves the code at "00".
  if (Modo != 1) return 0;
  Codice_Voto = Codice_Da_Parola(riga.testo(0), riga.valore(1), riga.valore(2));
  return 0;
}

QString Testo_Codice_Non_Previsto(const QString& codice) {
  return QStringLiteral("Attenzione!! il  voto <") + codice +
         QStringLiteral("> indicata su file non esiste su Voved.Controllare.");
}

QString Testo_Voto_Inesistente(const QString& idVoto, const QString& studente) {
  return QStringLiteral("Attenzione!! il voto <") + idVoto + QStringLiteral("> sullo studente <") + studente +
         QStringLiteral("> non esiste su Voved. Controllare");
}

// Takes four codes of two characters each, at positions 0, 2, 4 and 6. With the Scrutinio column
// "08BU4*00" gives "8", "BUON", "4*" and an empty text. `avviso` may be empty; the conversion is
// then the same, without messages.
std::array<QString, 4> Converte_Voti(platform::Ambiente& ambiente, Colonna_Codici colonna, const QString& Studente,
                                     const QString& Voti_File, const std::function<void(const QString&)>& avviso) {
  std::array<QString, 4> voti;
  for (int i = 0; i < 4; ++i) {
    const QString codice = Voti_File.mid(2 * i, 2).trimmed();
    const std::optional<QString> id = Id_Da_Codice(colonna, codice);
    // An unlisted code is kept for now, since it may itself be the id of a vote; the lookup below
    // decides.
    voti[i] = id ? *id : codice;
    if (!id && avviso) avviso(Testo_Codice_Non_Previsto(codice));
    // An empty id, as "00" gives, means no vote, so there is no row to look for.
    if (voti[i].isEmpty()) continue;
    QString codiceVoto;
    // Mode 2 asks only whether the vote exists; codiceVoto is required by the call and not used.
    if (Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente, 2, voti[i], codiceVoto) == 1) {
      if (avviso) avviso(Testo_Voto_Inesistente(voti[i], Studente));
      // An unlisted code that is no vote either would put an id VOVED does not hold into the row.
      if (!id) voti[i].clear();
    }
  }
  return voti;
}

}  // namespace exchange::scrutiny
