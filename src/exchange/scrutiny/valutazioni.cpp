/*
 * Builds and runs the SQL that looks up, adds and changes rows of the evaluation tables. The
 * public methods turn their key and values into parallel lists of columns and values and hand them
 * to scriviRigaValutazione, which chooses UPDATE, INSERT or one after the other. Statement texts
 * and their prepared commands are kept in a Testi_Scrittura_Val shared by all the writes of one
 * object, so a long import joins each text once. Parameters are bound by position, so the order of
 * the key columns, the key values and the set columns has to agree everywhere.
 */
#include "exchange/scrutiny/valutazioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/numeri.h"

#include <QStringList>
#include <QVariantList>

#include <cmath>
#include <utility>
#include <vector>

namespace exchange::scrutiny {

namespace {

// The order here is the order of valoriChiaveVal for a Chiave_Materia: the values are bound to the
// question marks by position, so a column moved here has to move there too.
const QStringList& colonneChiaveVad() {
  static const QStringList c = {QStringLiteral("fs_vad_sc_id"), QStringLiteral("fs_vad_as"),
                                QStringLiteral("fs_vad_alu_id"), QStringLiteral("fs_vad_ft_id"),
                                QStringLiteral("fs_vad_mat_id")};
  return c;
}

// Same order as valoriChiaveVal for a Chiave_Alunno; this table has no subject in its key.
const QStringList& colonneChiaveVam() {
  static const QStringList c = {QStringLiteral("fs_vam_sc_id"), QStringLiteral("fs_vam_as"),
                                QStringLiteral("fs_vam_alu_id"), QStringLiteral("fs_vam_ft_id")};
  return c;
}

QVariantList valoriChiaveVal(const Chiave_Materia& k) { return {k.scuola, k.anno, k.alunno, k.frazione, k.materia}; }
QVariantList valoriChiaveVal(const Chiave_Alunno& k) { return {k.scuola, k.anno, k.alunno, k.frazione}; }

// Two columns a and b give "a = ? AND b = ?"; the caller binds the key values in the same order.
QString condizioneChiaveVal(const QStringList& chiavi) {
  QString condizione;
  for (const QString& c : chiavi) {
    if (!condizione.isEmpty()) condizione += QStringLiteral(" AND ");
    condizione += c + QStringLiteral(" = ?");
  }
  return condizione;
}

// The whole part of the number a text begins with, as the numeric value of a box: "" is 0.
qlonglong interoInizialeVal(const QString& testo) {
  return static_cast<qlonglong>(std::trunc(shell::Valore_Iniziale(testo)));
}

// Aggiungi inserts without looking for the row, Cambia never inserts, AggiungiOCambia inserts only
// after the change has found no row.
enum class Modo_Scrittura_Val { Aggiungi, Cambia, AggiungiOCambia };

// The columns and values a write sets, in the order of the table.
using Valori_Colonne_Val = std::vector<std::pair<QString, QVariant>>;

// The statement texts of a write, joined once per call without building lists of parts.
QString testoAggiornaVal(const QString& tabella, const QStringList& chiavi,
                         const Valori_Colonne_Val& valori) {
  // The marks of the set columns come before those of the key, so the values are bound first and
  // the key last. With no values the SET list would be empty and the statement invalid:
  // scriviRigaValutazione does not come here in that case.
  QString sql = QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ");
  for (std::size_t i = 0; i < valori.size(); ++i) {
    if (i > 0) sql += QStringLiteral(", ");
    sql += valori[i].first + QStringLiteral(" = ?");
  }
  sql += QStringLiteral(" WHERE ") + condizioneChiaveVal(chiavi);
  return sql;
}

QString testoAggiungiVal(const QString& tabella, const QStringList& chiavi,
                         const Valori_Colonne_Val& valori) {
  // Here the key comes first, the reverse of the UPDATE. The marks start from one "?", so at least
  // one key column is expected: five key columns and three values give eight names and eight
  // marks.
  QString colonne = chiavi.join(QStringLiteral(", "));
  QString segni = QStringLiteral("?");
  for (qsizetype i = 1; i < chiavi.size(); ++i) segni += QStringLiteral(", ?");
  for (const auto& [colonna, valore] : valori) {
    colonne += QStringLiteral(", ") + colonna;
    segni += QStringLiteral(", ?");
  }
  return QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + colonne +
         QStringLiteral(") VALUES (") + segni + QLatin1Char(')');
}

}  // namespace

// Keeps one entry for each distinct statement and one parameter list for all of them. The key
// columns are not part of the comparison, so a table must be passed with the same key columns in
// every call.
struct Testi_Scrittura_Val {
  // By table, columns set and UPDATE (false) or INSERT (true): a run writes rows of a few shapes,
  // each found again by comparing its names in place, with no list or key made for each row.
  struct Testo {
    QString tabella;
    QStringList colonne;
    bool aggiungi = false;
    QString sql;
    // Made ready at its first run: the rows after it bind and step without the text looked up.
    platform::db::Comando comando;

    // The command is prepared on the connection of the first run and stays tied to it; the later
    // runs do not look at the connection they are given while the command is valid.
    int esegui(platform::db::Connessione& db, const QVariantList& parametri) {
      if (!comando.isValid()) comando = db.prepare(sql);
      return comando.execute(parametri);
    }
  };
  // A new entry can move the others in memory, so a reference returned by testo holds only until
  // the next call that adds one.
  std::vector<Testo> testi;
  // The values bound to a statement, the list kept from row to row: a write of many rows makes no
  // list for each.
  QVariantList parametri;

  // Fills the shared list in the order the statement expects. With three values and a key of five,
  // an UPDATE has the values at 0 to 2 and the key at 3 to 7, an INSERT the key at 0 to 4 and the
  // values at 5 to 7. The next call overwrites the list, so it is used at once.
  const QVariantList& valoriDi(const Valori_Colonne_Val& valori, const QVariantList& chiave,
                               bool primaLaChiave) {
    parametri.resize(qsizetype(valori.size()) + chiave.size());
    QVariant* p = parametri.data();
    const qsizetype inizioValori = primaLaChiave ? chiave.size() : 0;
    const qsizetype inizioChiave = primaLaChiave ? 0 : qsizetype(valori.size());
    for (std::size_t i = 0; i < valori.size(); ++i) p[inizioValori + qsizetype(i)] = valori[i].second;
    for (qsizetype i = 0; i < chiave.size(); ++i) p[inizioChiave + i] = chiave.at(i);
    return parametri;
  }

  Testo& testo(const QString& tabella, const QStringList& chiavi, const Valori_Colonne_Val& valori,
               bool aggiungi) {
    // The flag and the number of columns are compared before any text. The names must match in
    // order as well, since the values are bound by position.
    for (Testo& t : testi) {
      if (t.aggiungi != aggiungi || t.colonne.size() != qsizetype(valori.size()) || t.tabella != tabella)
        continue;
      bool uguali = true;
      for (std::size_t i = 0; uguali && i < valori.size(); ++i)
        uguali = t.colonne.at(qsizetype(i)) == valori[i].first;
      if (uguali) return t;
    }
    QStringList colonne;
    colonne.reserve(qsizetype(valori.size()));
    for (const auto& [colonna, valore] : valori) colonne << colonna;
    // The command is left empty here and prepared by the first esegui.
    testi.push_back(
        {tabella, std::move(colonne), aggiungi,
         aggiungi ? testoAggiungiVal(tabella, chiavi, valori) : testoAggiornaVal(tabella, chiavi, valori)});
    return testi.back();
  }
};

namespace {

// Writes one row of `tabella`: changes the row of the key (a change whose row has gone writes
// nothing), adds it, or changes it and adds it when it is not there.
void scriviRigaValutazione(platform::db::Connessione& db, Testi_Scrittura_Val& testi, const QString& tabella,
                           const QStringList& chiavi, const QVariantList& valoriChiave,
                           const Valori_Colonne_Val& valori, Modo_Scrittura_Val modo) {
  if (modo != Modo_Scrittura_Val::Aggiungi) {
    int cambiate = 0;
    // Only the overall row can come with no values: a per-subject row has at least the hours and
    // the progressive.
    if (valori.empty()) {
      // Nothing to set: the row is there or it is added.
      platform::db::Recordset rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                .arg(chiavi.first(), tabella, condizioneChiaveVal(chiavi)),
                                            valoriChiave);
      cambiate = rs.eof() ? 0 : 1;
    } else {
      Testi_Scrittura_Val::Testo& cambia = testi.testo(tabella, chiavi, valori, false);
      cambiate = cambia.esegui(db, testi.valoriDi(valori, valoriChiave, false));
    }
    // A change ends here even when it has touched no row; the combined mode goes on to the insert
    // only when the count is 0.
    if (cambiate > 0 || modo == Modo_Scrittura_Val::Cambia) return;
  }
  Testi_Scrittura_Val::Testo& aggiungi = testi.testo(tabella, chiavi, valori, true);
  aggiungi.esegui(db, testi.valoriDi(valori, valoriChiave, true));
}

// The columns present depend on the content: votes "7", "", "8", "" with hours "12" and an empty
// progressive set vote slots 1 and 3, the hours to 12 and the progressive to 0. The four slots
// alone give up to 16 column sets, each with a statement of its own in Testi_Scrittura_Val.
Valori_Colonne_Val valoriRigaVad(const Voti_Materia& voti, bool conTesto) {
  static const std::array<QString, 4> slot = {
      QStringLiteral("fs_vad_vt_1_id"), QStringLiteral("fs_vad_vt_2_id"), QStringLiteral("fs_vad_vt_3_id"),
      QStringLiteral("fs_vad_vt_4_id")};
  Valori_Colonne_Val v;
  // Four votes, two numbers and the text are the most a row can set.
  v.reserve(7);
  for (std::size_t k = 0; k < 4; ++k)
    if (!voti.voti[k].isEmpty()) v.emplace_back(slot[k], voti.voti[k]);
  v.emplace_back(QStringLiteral("fi_vad_ass_h"), interoInizialeVal(voti.ore));
  v.emplace_back(QStringLiteral("fi_vad_prog"), interoInizialeVal(voti.progressivo));
  if (conTesto && !voti.testo.isEmpty()) v.emplace_back(QStringLiteral("fs_vad_testo"), voti.testo);
  return v;
}

// Any value other than 0 is a change, not only 1.
Modo_Scrittura_Val modoScritturaVal(int Aggiorna) { return Aggiorna == 0 ? Modo_Scrittura_Val::Aggiungi : Modo_Scrittura_Val::Cambia; }

// Reads just the first key column, since only the presence of a row matters.
bool esisteRigaVal(platform::db::Connessione& db, const QString& tabella, const QStringList& chiavi,
            const QVariantList& valori) {
  platform::db::Recordset rs =
      db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(chiavi.first(), tabella, condizioneChiaveVal(chiavi)), valori);
  return !rs.eof();
}

}  // namespace

QString Tabella_Voti(const QString& ordine) {
  return ordine == QLatin1String("EE") ? QStringLiteral("tb_alu_vad") : QStringLiteral("tb_sce_vad");
}

// The statement cache is held by pointer, so the const methods can fill it and copies of the
// object share it. The environment is kept by reference and must outlive them all.
Tabelle_Valutazioni::Tabelle_Valutazioni(platform::Ambiente& ambiente, QString ordine, QString idClasse,
                                         int frazConEsito)
    : ambiente_(ambiente),
      ordine_(std::move(ordine)),
      idClasse_(std::move(idClasse)),
      frazConEsito_(frazConEsito),
      testi_(std::make_shared<Testi_Scrittura_Val>()) {}

Lettura_Materia Tabelle_Valutazioni::Legge_Id_Materia_Su_Tb_Sce_Vad(int Modo, const Chiave_Materia& chiave) const {
  Lettura_Materia l;
  platform::db::Recordset rs = ambiente_.connessione().query(
      QStringLiteral("SELECT fi_vad_ass_h, fs_vad_vt_1_id, fs_vad_vt_2_id, fs_vad_vt_3_id, fs_vad_vt_4_id FROM %1 "
                     "WHERE %2")
          .arg(Tabella_Voti(ordine_), condizioneChiaveVal(colonneChiaveVad())),
      valoriChiaveVal(chiave));
  // Without a row the defaults go back: Esito 1, sixteen blanks and "000".
  if (rs.eof()) return l;
  l.Esito = 0;
  // "5" becomes "0005" and then "005"; "1234" becomes "0001234" and then "234".
  l.Ore_Assenza = (QStringLiteral("000") + rs.text(QStringLiteral("fi_vad_ass_h"))).right(3);
  if (Modo != 1) return l;
  for (int k = 0; k < 4; ++k) {
    const QString campo = QStringLiteral("fs_vad_vt_%1_id").arg(k + 1);
    if (rs.isNull(campo)) continue;
    const QString voto = rs.text(campo);
    // Slot k starts at position 4 * k, so a two-character id in the second slot takes positions 4
    // and 5 and leaves the blanks after it. In the last slot only four characters remain to be
    // replaced, so a longer id would lengthen the text: the cut brings it back to 16.
    l.Voti_Letti.replace(4 * k, qMin<qsizetype>(voto.size(), l.Voti_Letti.size() - 4 * k), voto);
    l.Voti_Letti.truncate(16);
  }
  return l;
}

int Tabelle_Valutazioni::Legge_Id_Materia_Su_Tb_Alu_Vad(const Chiave_Materia& chiave) const {
  return esisteRigaVal(ambiente_.connessione(), QStringLiteral("tb_alu_vad"), colonneChiaveVad(), valoriChiaveVal(chiave))
             ? 0
             : 1;
}

int Tabelle_Valutazioni::Legge_Id_Su_Tb_Alu_Vam(const Chiave_Alunno& chiave) const {
  return esisteRigaVal(ambiente_.connessione(), QStringLiteral("tb_alu_vam"), colonneChiaveVam(), valoriChiaveVal(chiave)) ? 0
                                                                                                                     : 1;
}

void Tabelle_Valutazioni::Scrive_Voti_Su_Tb_Sce_Vad(int Aggiorna, const Chiave_Materia& chiave,
                                                    const Voti_Materia& voti) const {
  // The name of the table also decides about the text, so both follow from the one choice made by
  // Tabella_Voti.
  const QString tabella = Tabella_Voti(ordine_);
  scriviRigaValutazione(ambiente_.connessione(), *testi_, tabella, colonneChiaveVad(),
                        valoriChiaveVal(chiave), valoriRigaVad(voti, tabella == QLatin1String("tb_alu_vad")),
                        modoScritturaVal(Aggiorna));
}

void Tabelle_Valutazioni::Scrive_Voti_Su_Tb_alu_Vad(int Aggiorna, const Chiave_Materia& chiave,
                                                    const Voti_Materia& voti) const {
  scriviRigaValutazione(ambiente_.connessione(), *testi_, QStringLiteral("tb_alu_vad"), colonneChiaveVad(),
                        valoriChiaveVal(chiave), valoriRigaVad(voti, true), modoScritturaVal(Aggiorna));
}

namespace {

// For class "A3" of an "MM" school with the outcome flag at 1, the text "X" sets fs_vam_vt_idon
// and leaves fs_vam_testo out of the statement, so a text already stored there stays. When
// everything is empty the list is empty, and the write only checks or adds the key.
Valori_Colonne_Val valoriRigaVam(const QString& ordine, const QString& idClasse, int frazConEsito, const QString& stato,
                            const QString& testo, const QString& data) {
  QString testoScritto = testo;
  QString idoneita;
  if (ordine == QLatin1String("MM") && idClasse.endsWith(QLatin1Char('3')) && frazConEsito == 1) {
    idoneita = testo;
    testoScritto.clear();
  }
  Valori_Colonne_Val v;
  if (!stato.isEmpty()) v.emplace_back(QStringLiteral("fs_vam_stato"), stato);
  if (!testoScritto.isEmpty()) v.emplace_back(QStringLiteral("fs_vam_testo"), testoScritto);
  if (!idoneita.isEmpty()) v.emplace_back(QStringLiteral("fs_vam_vt_idon"), idoneita);
  if (!data.isEmpty()) v.emplace_back(QStringLiteral("fd_vam_ult_agg"), data);
  return v;
}

}  // namespace

void Tabelle_Valutazioni::Scrive_Su_Tb_alu_Vam(int Aggiorna, const Chiave_Alunno& chiave, const QString& stato,
                                               const QString& testo, const QString& data) const {
  scriviRigaValutazione(ambiente_.connessione(), *testi_, QStringLiteral("tb_alu_vam"), colonneChiaveVam(),
                        valoriChiaveVal(chiave),
                        valoriRigaVam(ordine_, idClasse_, frazConEsito_, stato, testo, data),
                        modoScritturaVal(Aggiorna));
}

void Tabelle_Valutazioni::Registra_Voti_Su_Tb_Sce_Vad(const Chiave_Materia& chiave, const Voti_Materia& voti) const {
  // A row already there costs one UPDATE, a new one an UPDATE and an INSERT; no transaction is
  // opened here, so the two belong to the caller's.
  const QString tabella = Tabella_Voti(ordine_);
  scriviRigaValutazione(ambiente_.connessione(), *testi_, tabella, colonneChiaveVad(),
                        valoriChiaveVal(chiave), valoriRigaVad(voti, tabella == QLatin1String("tb_alu_vad")),
                        Modo_Scrittura_Val::AggiungiOCambia);
}

void Tabelle_Valutazioni::Registra_Voti_Su_Tb_Alu_Vad(const Chiave_Materia& chiave, const Voti_Materia& voti) const {
  scriviRigaValutazione(ambiente_.connessione(), *testi_, QStringLiteral("tb_alu_vad"), colonneChiaveVad(),
                        valoriChiaveVal(chiave), valoriRigaVad(voti, true),
                        Modo_Scrittura_Val::AggiungiOCambia);
}

void Tabelle_Valutazioni::Registra_Su_Tb_Alu_Vam(const Chiave_Alunno& chiave, const QString& stato,
                                                 const QString& testo, const QString& data) const {
  scriviRigaValutazione(ambiente_.connessione(), *testi_, QStringLiteral("tb_alu_vam"), colonneChiaveVam(),
                        valoriChiaveVal(chiave),
                        valoriRigaVam(ordine_, idClasse_, frazConEsito_, stato, testo, data),
                        Modo_Scrittura_Val::AggiungiOCambia);
}

}  // namespace exchange::scrutiny
