/*
 * Resolves what a curriculum line refers to (codes, schools of origin, classes, courses, school
 * years) and builds the line's row. Lookups go first to what this run has already planned and then
 * to the database, whose answers are remembered. What is missing is planned in memory, with a
 * warning for schools and classes, so that later lines find it as if it were there. Nothing is
 * written until scrivi() puts all that was planned on the connection it is given. One
 * Riferimenti_Curricolo must therefore serve the whole run, from the first line to the write.
 */
#include "exchange/students/riferimenti.h"

#include "exchange/nuovi_id.h"
#include "exchange/registro_segnalazioni.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"

#include <algorithm>

namespace exchange::students {

namespace {

// Says where a kind of code is kept and what its absence means: with `crea` the code is planned
// for creation, without it the curriculum row simply goes without that code.
struct Tabella_Codici_Curricolo {
  const char* tabella;
  const char* chiave;
  const char* descrizione;
  bool crea;  // a missing code is created
};

// The enum's value is the index into this array, so the rows must stand in the order of
// Codici_Curricolo; a new kind needs its row at the matching place.
const Tabella_Codici_Curricolo& tabellaCodiciCurricolo(Codici_Curricolo t) {
  static const Tabella_Codici_Curricolo tabelle[] = {
      {"tb_alu_esiti", "fs_esiti_id", "fs_esiti_desc", false}, {"tb_alu_mat", "fs_mat_id", "fs_mat_desc", false},
      {"tb_alu_fdi", "fs_fdi_id", "fs_fdi_desc", true},         {"tb_alu_etax", "fs_etax_id", "fs_etax_desc", true},
      {"tb_alu_ofmt", "fs_ofmt_id", "fs_ofmt_desc", true},      {"tb_alu_stax", "fs_stax_id", "fs_stax_desc", true},
  };
  return tabelle[static_cast<int>(t)];
}

// The control character between the parts keeps keys apart that would otherwise run together: "12"
// with "3" and "1" with "23" would both give "123".
QString chiaveAlunnoScuolaCurricolo(const QString& idAlunno, const QString& scuola) {
  return idAlunno + QLatin1Char('\x01') + scuola;
}

QString chiaveClasseCurricolo(const QString& scuola, const QString& anno, const QString& classe) {
  return scuola + QLatin1Char('\x01') + anno + QLatin1Char('\x01') + classe;
}

// A progressive's number: its digits, 0 when it has others.
int numeroProgressivoCurricolo(const QString& testo) {
  // " 0012 " gives 12; "12A", an empty text and a negative number give 0, so such a row does not
  // raise the highest progressive.
  bool ok = false;
  const int n = testo.trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}

}  // namespace

Riferimenti_Curricolo::Riferimenti_Curricolo(platform::Ambiente& ambiente, Registro_Segnalazioni& registro,
                                             const QString& titolo, bool silente, const QString& ordine)
    : ambiente_(ambiente), registro_(registro), titolo_(titolo), silente_(silente), ordine_(ordine) {}

// Defined here, where Id_Progressivo is a complete type, because deleting what
// `progressiviClassi_` owns needs it.
Riferimenti_Curricolo::~Riferimenti_Curricolo() = default;

QString Riferimenti_Curricolo::Testo_Scuola_Parziale(const QString& valore, const QString& persona,
                                                     const QString& anno) {
  return QStringLiteral("Attenzione!!, il codice della Scuola di Provenienza <") + valore +
         QStringLiteral("> sul curricolo di <") + persona + QStringLiteral("> per l'a.s. <") + anno +
         QStringLiteral("> Non Esiste ed è stato caricato parzialmente . Verificarlo in <File, Archivi Comuni, "
                        "Istituzioni Scolastiche>");
}

QString Riferimenti_Curricolo::Testo_Classe_Parziale(const QString& classe, const QString& persona,
                                                     const QString& anno) {
  // The year is shown as a pair: "2023" becomes "2023/2024". A text that is not a number is shown
  // as it stands, followed by "/1".
  bool ok = false;
  const long long a = anno.trimmed().toLongLong(&ok);
  return QStringLiteral("Attenzione!!, il codice della Classe <") + classe + QStringLiteral("> sul curricolo di <") +
         persona + QStringLiteral("> per l'a.s. <") + anno + QLatin1Char('/') + QString::number((ok ? a : 0) + 1) +
         QStringLiteral("> Non Esiste ed è stato caricato parzialmente . Verificare in <File, Tabelle, Didattica, "
                        "Classi>");
}

// Remembers the first value of a query under its text and parameters, so lines that share a school
// or class ask the database once. No row and an empty value both give an empty text, and that
// answer is remembered too. Something planned later is not seen here, which is why the callers
// look at their planned lists first.
QString Riferimenti_Curricolo::primoValore(const QString& sql, const QVariantList& valori) const {
  QString chiave = sql;
  for (const QVariant& v : valori) {
    chiave += QLatin1Char('\x01');
    chiave += platform::text::valueToText(v);
  }
  if (const auto gia = risposte_.constFind(chiave); gia != risposte_.cend()) return *gia;
  platform::db::Recordset rs = ambiente_.connessione().query(sql, valori);
  const QString valore = rs.eof() ? QString() : platform::text::valueToText(rs.value(0));
  risposte_.insert(chiave, valore);
  return valore;
}

// Loads the years and highest progressive of all students of a school with one query, instead of
// one query for each student. The reference points into the map, and a later call for another
// school may move its contents: use it at once and do not keep it.
const QHash<QString, Riferimenti_Curricolo::Anni_Alunno>& Riferimenti_Curricolo::anniDellaScuola(
    const QString& scuola) const {
  const QString chiave = scuola.toUpper();
  if (const auto gia = anniPerScuola_.constFind(chiave); gia != anniPerScuola_.cend()) return *gia;
  QHash<QString, Anni_Alunno> anni;
  platform::db::Recordset rs = ambiente_.connessione().query(
      QStringLiteral("SELECT fs_sit_alu_id, fs_sit_as, fs_sit_progr FROM tb_alu_sit WHERE fs_sit_sc_id = ?"),
      {scuola});
  for (int i = 0; i < rs.recordCount(); ++i) {
    // The host compares the ids and years without regard to case.
    Anni_Alunno& a = anni[platform::text::valueToText(rs.valueAtRow(i, 0)).toUpper()];
    // A row without a year adds none, yet its progressive still counts below, so its number is not
    // given out again.
    if (!rs.valueAtRow(i, 1).isNull())
      a.anni.insert(platform::text::valueToText(rs.valueAtRow(i, 1)).toUpper());
    // Rows with "0001" and "0003" leave 3, from which Nuovo_Progressivo goes on.
    a.progressivo =
        std::max(a.progressivo, numeroProgressivoCurricolo(platform::text::valueToText(rs.valueAtRow(i, 2))));
  }
  return *anniPerScuola_.insert(chiave, std::move(anni));
}

// True means that the caller may store the code, either because it exists or because it will be
// created. A missing outcome or subject gives false; a missing code of the other four tables is
// planned and gives true.
bool Riferimenti_Curricolo::Codice(Codici_Curricolo tabella, const QString& codice) {
  const int t = static_cast<int>(tabella);
  const Tabella_Codici_Curricolo& d = tabellaCodiciCurricolo(tabella);
  // Both answers are remembered, so a code is looked up once for each table. An absent one returns
  // here on later lines, which also keeps it from being planned twice.
  if (codiciPresenti_[t].contains(codice)) return true;
  if (codiciAssenti_[t].contains(codice)) return d.crea;
  const output::Lettura_Codice letta = output::memo_letture(ambiente_).leggi(
      ambiente_.connessione(), QString::fromLatin1(d.tabella), {QString::fromLatin1(d.chiave)}, {codice},
      {QString::fromLatin1(d.descrizione)}, true, true);
  if (letta.numeroErrore(0) == 0) {
    codiciPresenti_[t].insert(codice);
    return true;
  }
  // A read that fails otherwise than for a missing row is the row's failure.
  if (letta.numeroErrore(0) != 3021) letta.valore(0);
  codiciAssenti_[t].insert(codice);
  // The table's number is kept with the code, because scrivi() needs it to find the table and its
  // columns again.
  if (d.crea) codiciPianificati_.append({t, codice});
  return d.crea;
}

// Returns the id to store. A value that is no school's id is tried as `fs_scuole_cod_mec`: if that
// belongs to the school with id "17", "17" is returned and not the value of the file. When this
// finds nothing either, the school is planned under the value itself.
QString Riferimenti_Curricolo::Scuola_Provenienza(const QString& valore, const QString& persona,
                                                  const QString& anno) {
  // A school already planned is answered before any query, so its warning is given once, with the
  // first student who needs it.
  if (scuole_.contains(valore)) return valore;
  if (!primoValore(QStringLiteral("SELECT fs_scuole_id FROM tb_usr_scuole WHERE fs_scuole_id = ?"), {valore})
           .isEmpty())
    return valore;
  const QString perCodice =
      primoValore(QStringLiteral("SELECT fs_scuole_id FROM tb_usr_scuole WHERE fs_scuole_cod_mec = ?"), {valore});
  if (!perCodice.isEmpty()) return perCodice;
  registro_.avvisa(ambiente_.host(), titolo_, silente_, Testo_Scuola_Parziale(valore, persona, anno));
  scuole_ << valore;
  return valore;
}

// The planned classes are asked first: the database does not hold them yet, and its remembered
// answer would still say that they are missing.
bool Riferimenti_Curricolo::Classe_Presente(const QString& scuola, const QString& anno, const QString& classe) {
  if (chiaviClassi_.contains(chiaveClasseCurricolo(scuola, anno, classe))) return true;
  return !primoValore(QStringLiteral("SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND "
                                     "fs_classi_as = ? AND fs_classi_id = ?"),
                      {scuola, anno, classe})
              .isEmpty();
}

// Finds a class by what it is made of rather than by its id. Planned classes come first and are
// compared as texts; in the database the course year is compared as a number.
QString Riferimenti_Curricolo::Cerca_Classe(const QString& scuola, const QString& anno, const QString& corso,
                                            const QString& annoCorso, const QString& sezione) {
  for (const Classe_Pianificata& c : classi_)
    if (c.scuola == scuola && c.anno == anno && c.corso == corso && c.annoCorso == annoCorso && c.sezione == sezione)
      return c.classe;
  bool ok = false;
  const int a = annoCorso.toInt(&ok);
  // A course year that is not a number can match no stored class, and the empty result makes the
  // caller compose an id.
  if (!ok) return {};
  // Several classes may fit; the order by id makes the same one be taken each time.
  return primoValore(QStringLiteral("SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND "
                                    "fs_classi_as = ? AND fs_classi_cso_id = ? AND fi_classi_a_cso = ? AND "
                                    "fs_classi_Sez = ? ORDER BY fs_classi_id"),
                     {scuola, anno, corso, a, sezione});
}

// To be called after Classe_Presente has said no: it does not look for the class again, and a
// second call would warn and plan it twice.
void Riferimenti_Curricolo::Pianifica_Classe(const QString& scuola, const QString& anno, const QString& classe,
                                             const QString& corso, const QString& annoCorso, const QString& sezione,
                                             const QString& descrizioneCorso, const QString& persona) {
  registro_.avvisa(ambiente_.host(), titolo_, silente_, Testo_Classe_Parziale(classe, persona, anno));
  // The course is planned along with its first class if neither the run nor the database has it.
  // The description of that first line stays; later lines with another one do not change it.
  if (!corsiPianificati_.contains(corso) &&
      primoValore(QStringLiteral("SELECT fs_cso_id FROM tb_alu_cso WHERE fs_cso_id = ?"), {corso}).isEmpty()) {
    corsiPianificati_.insert(corso, descrizioneCorso.isEmpty() ? Descrizione_Corso_Importato() : descrizioneCorso);
    corsiOrdine_ << corso;
  }
  // The counter is made with the first class planned and then kept, so the classes of the run draw
  // their numbers from the same one.
  if (!progressiviClassi_)
    progressiviClassi_ = std::make_unique<Id_Progressivo>(ambiente_.connessione(), QStringLiteral("tb_alu_classi"),
                                                          QStringLiteral("fs_classi_prog"));
  const std::optional<QString> progressivo = progressiviClassi_->prossimo();
  // Without a number the class cannot be written, so the import is refused before the class enters
  // the plan.
  if (!progressivo) throw Rifiuto_Import{progressiviClassi_->rifiuto()};
  // The list and the key set must grow together: scrivi() and Cerca_Classe go through the list,
  // while Classe_Presente asks the set.
  classi_.append({scuola, anno, classe, corso, annoCorso, sezione, *progressivo});
  chiaviClassi_.insert(chiaveClasseCurricolo(scuola, anno, classe));
}

// Looks at the years planned in this run and then at those stored. The planned ones are compared
// exactly, the stored ones in capitals, as anniDellaScuola keeps them.
bool Riferimenti_Curricolo::Anno_Presente(const QString& idAlunno, const QString& scuola, const QString& anno) {
  if (anniPianificati_.value(chiaveAlunnoScuolaCurricolo(idAlunno, scuola)).contains(anno)) return true;
  // A year without a value is never found, as the database finds none equal to it.
  return !anno.isNull() && anniDellaScuola(scuola).value(idAlunno.toUpper()).anni.contains(anno.toUpper());
}

// Counts on from the highest progressive stored for this student in this school: after 3 it gives
// "0004", then "0005", and for a student without rows "0001". Every call uses up a number and
// marks the year as planned, so it is called once for a row that will be written.
QString Riferimenti_Curricolo::Nuovo_Progressivo(const QString& idAlunno, const QString& scuola, const QString& anno) {
  const QString chiave = chiaveAlunnoScuolaCurricolo(idAlunno, scuola);
  auto it = ultimoProgressivo_.find(chiave);
  // The stored maximum is read at the first call alone; from then on the count lives here, since
  // rows planned by the run are not in the database yet.
  if (it == ultimoProgressivo_.end())
    it = ultimoProgressivo_.insert(chiave, anniDellaScuola(scuola).value(idAlunno.toUpper()).progressivo);
  ++*it;
  anniPianificati_[chiave].insert(anno);
  // Zeros are put in front and the last four characters kept: 12 becomes "000012" and then "0012".
  return (QStringLiteral("0000") + QString::number(*it)).right(4);
}

// Writes what was planned in an order that puts schools and courses before the classes that name
// them. It works on the given connection and opens no transaction itself; a failing statement
// leaves by exception, with the rest not written. The plan stays as it is, so a second call would
// insert the same rows again.
void Riferimenti_Curricolo::scrivi(platform::db::Connessione& db) const {
  for (const auto& [t, codice] : codiciPianificati_) {
    const Tabella_Codici_Curricolo& d = tabellaCodiciCurricolo(static_cast<Codici_Curricolo>(t));
    db.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                   .arg(QString::fromLatin1(d.tabella), QString::fromLatin1(d.chiave), QString::fromLatin1(d.descrizione)),
               {codice, Descrizione_Non_Definita()});
  }
  // A planned school is known by its code alone, which therefore also serves as its id and in its
  // description; address and postal code stay empty.
  for (const QString& s : scuole_)
    db.execute(QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc, fs_scuole_indi, fs_scuole_cap, "
                              "fs_scuole_cod_mec, fs_scuole_sc_id) VALUES (?, ?, '', '', ?, ?)"),
               {s, QStringLiteral("Scuola Statale con Cod.") + s, s, s});
  // Goes through the list and not the map, whose order is not fixed, so courses are written in the
  // order they were met.
  for (const QString& c : corsiOrdine_)
    db.execute(QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc) VALUES (?, ?)"),
               {c, corsiPianificati_.value(c)});
  long long ultimaClasse = 0;
  for (const Classe_Pianificata& c : classi_) {
    bool ok = false;
    const int annoCorso = c.annoCorso.toInt(&ok);
    // The course year goes in as a number when it is one and otherwise as its text. The same value
    // fills both year columns.
    const QVariant ac = ok ? QVariant(annoCorso) : QVariant(c.annoCorso);
    db.execute(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fs_classi_cso_id, "
                              "fi_classi_a_cso, fi_classi_anno_cro, fs_classi_Sez, fs_classi_ord_id, fs_classi_prog, "
                              "fs_classi_dt, fs_classi_flg_plc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0')"),
               {c.scuola, c.anno, c.classe, c.corso, ac, ac, c.sezione, ordine_, c.progressivo});
    ultimaClasse = std::max(ultimaClasse, c.progressivo.toLongLong());
  }
  // The numbers were given out in memory, so the table's counter is raised to the highest one
  // used: with 41, 42 and 43 written it is given 43. Without new classes it is left alone.
  if (ultimaClasse > 0) Alza_Contatore(db, QStringLiteral("tb_alu_seq"), QStringLiteral("tb_alu_classi"), ultimaClasse);
}

// Builds the row of one curriculum line and, on the way, plans the codes, school, class and course
// it lacks. `posizione` is set before each field is handled, so that when something throws the
// caller can tell at which field it happened; a new step has to keep this up.
Colonne_Riga Colonne_Curricolo(const Riga_Letta& riga, const QString& idAlunno, const QString& scuola,
                               const Spostamento_Classe& spostamento, Riferimenti_Curricolo& riferimenti,
                               const QString& persona, int& posizione) {
  Colonne_Riga c(60);
  // The line is divided once for all its fields.
  QStringList campi, scritti;
  riga.tuttiCampiEScritti(campi, scritti);
  const auto campo = [&](int pos) { return campi.value(pos).trimmed(); };
  // Keys and codes without the blanks around them; the other texts as the file writes them.
  const auto testo = [&](int pos, const QString& colonna, bool sempre) {
    posizione = pos;
    const QString v = campo(pos);
    // Year, section, course and class are compared with stored and planned values further down, so
    // their outer blanks must go. A section " A" kept as written would not equal "A".
    const bool chiave = pos == 1 || pos == 3 || pos == 8 || pos == 21;
    if (sempre || !v.isEmpty()) c.metti(colonna, chiave ? v : scritti.value(pos, v));
  };
  // A whole number: an empty one stores no value.
  const auto numero = [&](int pos, const QString& colonna, bool sempre) {
    posizione = pos;
    const QString v = campo(pos);
    if (!v.isEmpty())
      c.metti(colonna, v.toLongLong());
    else if (sempre)
      c.metti(colonna, QVariant());
  };
  const auto data = [&](int pos, const QString& colonna) {
    posizione = pos;
    if (const std::optional<QDate> d = platform::text::parseDate(campo(pos))) c.metti(colonna, *d);
  };
  // Asking for a code may plan its creation, so a blank field is ruled out first. A code that is
  // missing and not created leaves the column unset.
  const auto codice = [&](int pos, const QString& colonna, Codici_Curricolo tabella) {
    posizione = pos;
    const QString v = campo(pos);
    if (!v.isEmpty() && riferimenti.Codice(tabella, v)) c.metti(colonna, v);
  };

  posizione = 0;
  c.metti(QStringLiteral("fs_sit_alu_id"), idAlunno);
  c.metti(QStringLiteral("fs_sit_sc_id"), scuola);
  testo(1, QStringLiteral("fs_sit_as"), true);
  numero(2, QStringLiteral("fi_sit_cso_anno"), true);
  testo(3, QStringLiteral("fs_sit_sez"), true);
  numero(4, QStringLiteral("fi_sit_vltiscr"), true);
  data(5, QStringLiteral("fd_sit_dt_iscr"));
  codice(6, QStringLiteral("fs_sit_fdi_id"), Codici_Curricolo::Fornito_Di);
  posizione = 7;
  // Cut to ten characters before it is looked up, so search, warning and created school all use
  // the same short value. The lookup itself waits until the other fields are read.
  const QString provenienza = campo(7).left(10);
  testo(8, QStringLiteral("fs_sit_cso_id"), true);
  codice(9, QStringLiteral("fs_sit_esfin_id"), Codici_Curricolo::Esiti);
  testo(10, QStringLiteral("fs_sit_giud_id"), false);
  testo(11, QStringLiteral("fs_sit_flg_Priv"), true);
  numero(12, QStringLiteral("fi_sit_cr_sco"), false);
  testo(13, QStringLiteral("fs_sit_cr_fmt"), false);
  codice(14, QStringLiteral("fs_sit_eso_01_id"), Codici_Curricolo::Materie);
  testo(15, QStringLiteral("fs_sit_teso1"), false);
  codice(16, QStringLiteral("fs_sit_malt_1"), Codici_Curricolo::Materie);
  codice(17, QStringLiteral("fs_sit_malt_2"), Codici_Curricolo::Materie);
  codice(18, QStringLiteral("fs_sit_teso2"), Codici_Curricolo::Materie);
  codice(19, QStringLiteral("fs_sit_malt_3"), Codici_Curricolo::Materie);
  codice(20, QStringLiteral("fs_sit_teso3"), Codici_Curricolo::Materie);
  testo(21, QStringLiteral("fs_sit_cla_id"), true);
  testo(22, QStringLiteral("fs_sit_flg_ass"), true);
  testo(23, QStringLiteral("fs_sit_flg_gs"), true);
  testo(24, QStringLiteral("fs_sit_flg_me"), true);
  testo(25, QStringLiteral("fs_sit_flg_act"), true);
  testo(26, QStringLiteral("fs_sit_gruppo"), false);
  testo(27, QStringLiteral("fs_sit_note"), false);
  codice(28, QStringLiteral("fs_sit_stax_id"), Codici_Curricolo::In_Regola);
  codice(29, QStringLiteral("fs_sit_etax_id"), Codici_Curricolo::Es_Tasse);
  codice(30, QStringLiteral("fs_sit_ofmt_id"), Codici_Curricolo::Obbligo);
  data(31, QStringLiteral("fd_sit_dt_trasf"));
  testo(32, QStringLiteral("fs_sit_flg_trasf"), false);
  testo(33, QStringLiteral("fs_sit_sc_trasf"), false);
  testo(34, QStringLiteral("fs_sit_flg_dme"), true);
  testo(35, QStringLiteral("fs_sit_pre_scu"), true);
  testo(36, QStringLiteral("fs_sit_post_scu"), true);
  testo(37, QStringLiteral("fs_sit_ose_id"), false);
  numero(38, QStringLiteral("fi_sit_ore_set"), false);
  testo(39, QStringLiteral("fs_sit_mtra1_id"), false);
  testo(40, QStringLiteral("fs_sit_mtra2_id"), false);
  static const QString attivita[] = {QStringLiteral("fs_sit_att1"), QStringLiteral("fs_sit_att2"),
                                     QStringLiteral("fs_sit_att3"), QStringLiteral("fs_sit_att4"),
                                     QStringLiteral("fs_sit_att5"), QStringLiteral("fs_sit_att6"),
                                     QStringLiteral("fs_sit_att7"), QStringLiteral("fs_sit_att8")};
  // Positions 41 to 48 fill the eight columns in the order of the array.
  for (int i = 0; i < 8; ++i) testo(41 + i, attivita[i], false);
  posizione = 49;
  const QString descrizioneCorso = campo(49);
  // Stays at 50 from here on, so a failure in the lookups below is reported at this position and
  // not at the field the value came from.
  posizione = 50;

  const QString anno = campo(1);
  const QString annoCorso = campo(2);
  const QString corso = campo(8);
  if (!provenienza.isEmpty())
    c.metti(QStringLiteral("fs_sit_prov_id"), riferimenti.Scuola_Provenienza(provenienza, persona, anno));

  // The line of the year and origin section goes into the destination section: into the class of
  // its course there, or one made of course, section and course year.
  QString sezione = campo(3);
  QString classe = campo(21);
  // Year, course year and section must all agree, so older years of the same student keep the
  // class they had.
  if (spostamento.attivo() && anno == spostamento.anno && annoCorso == spostamento.annoCorso &&
      sezione == spostamento.sezOr) {
    sezione = spostamento.sezione;
    classe = riferimenti.Cerca_Classe(scuola, anno, corso, annoCorso, sezione);
    // With course "LS", destination section "B" and course year "1" the new id is "LSB1".
    if (classe.isEmpty()) classe = corso + sezione + annoCorso;
    // Both columns were set from the line above; setting them again replaces the values, so the
    // row and the class planned for it agree.
    c.metti(QStringLiteral("fs_sit_sez"), sezione);
    c.metti(QStringLiteral("fs_sit_cla_id"), classe);
  }
  // Done after the move, so that a class is planned only if the row really goes into it. The class
  // left behind is not created for this line.
  if (!riferimenti.Classe_Presente(scuola, anno, classe))
    riferimenti.Pianifica_Classe(scuola, anno, classe, corso, annoCorso, sezione, descrizioneCorso, persona);

  // Taken last, because it uses up a number and marks the year: a line that fails in an earlier
  // step does neither.
  c.metti(QStringLiteral("fs_sit_progr"), riferimenti.Nuovo_Progressivo(idAlunno, scuola, anno));
  return c;
}

}  // namespace exchange::students
