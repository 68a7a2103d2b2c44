#include "inventory/maintenance/importa.h"

#include "exchange/importazione.h"
#include "inventory/contatore_magazzino.h"
#include "inventory/maintenance/articoli.h"
#include "inventory/maintenance/contatori.h"
#include "inventory/maintenance/scambio.h"
#include "inventory/maintenance/ubicazioni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/codec.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <limits>
#include <optional>
#include <vector>

namespace inventory::manutenzione {

namespace {

const QString nomeSubImporta = QStringLiteral("Importa_Inventario");

QString conPuntoImport(QString testo) {
  const qsizetype virgola = testo.indexOf(QLatin1Char(','));
  if (virgola >= 0) testo[virgola] = QLatin1Char('.');
  return testo;
}

QString zeroDavantiImport(const QString& testo) {
  return testo.startsWith(QLatin1Char('.')) ? QStringLiteral("0") + testo : testo;
}

// The fields of a delimited line and how many it holds, as views of the line: each field becomes a
// text of its own only once trimmed.
struct Campi_Riga_Import {
  QList<QStringView> campi;
  int numero = 0;
};

// `chiusa`: every field is followed by the separator, so a closing one ends the last field. Otherwise
// the separator stands between fields, as spreadsheets write them: a line whose last field is empty
// ends with it, and it closes the line only when one field more than `attesi` would follow it.
Campi_Riga_Import dividiRigaImport(const QString& riga, QChar separatore, bool chiusa, int attesi) {
  Campi_Riga_Import d;
  d.campi = QStringView(riga).split(separatore);
  d.numero = int(d.campi.size());
  if (d.numero > 1 && d.campi.last().isEmpty() && (chiusa || d.numero > attesi)) --d.numero;
  return d;
}

// The number of ASCII digits `testo` holds from `da` on, up to the first other character.
qsizetype cifreDa(const QString& testo, qsizetype da) {
  qsizetype i = da;
  while (i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9')) ++i;
  return i - da;
}

// One to ten digits and no more than the largest int (by hand: every field of every line).
bool interoImport(const QString& testo) {
  const qsizetype n = testo.size();
  return n >= 1 && n <= 10 && cifreDa(testo, 0) == n && testo.toLongLong() <= std::numeric_limits<int>::max();
}

// An amount of the file: an optional "-", one to fifteen digits, optionally "." and digits. An
// amount cut to the width of its field may end with its decimal point ("123456789."), as the
// exchange files of every installation write it: it reads as the number.
bool importoImport(const QString& testo) {
  const qsizetype segno = testo.startsWith(QLatin1Char('-')) ? 1 : 0;
  const qsizetype intere = cifreDa(testo, segno);
  if (intere < 1 || intere > 15) return false;
  qsizetype i = segno + intere;
  if (i == testo.size()) return true;
  if (testo.at(i) != QLatin1Char('.')) return false;
  ++i;
  return i + cifreDa(testo, i) == testo.size();
}

QDate dataImport(const QString& testo) {
  return platform::text::parseDate(testo).value_or(QDate());
}

// The field of the layout that fills a slot, for the refusal of a line.
int campoDelloSlotImport(const QString& tracciato, int slot) {
  if (tracciato == QLatin1String("0")) return slot;
  if (tracciato == QLatin1String("1")) return slot == 2 ? 1 : slot == 6 ? 4 : slot;
  if (tracciato == QLatin1String("3")) return slot == 2 ? 3 : slot == 5 ? 72 : slot == 6 ? 74 : slot;
  if (tracciato == QLatin1String("4")) return slot == 2 ? 1 : slot == 10 ? 9 : slot;
  return slot == 2 ? 1 : slot;
}

// Layout "2" and "4": field -> slot (0: not read).
constexpr int slotCampoTracciato2[25] = {0, 2, 1, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 24, 25, 26, 27, 0, 28, 20, 21, 29, 8, 30};
constexpr int slotCampoTracciato4[25] = {0, 2, 1, 3, 4, 5, 6, 7, 0, 10, 11, 0, 0, 13, 24, 25, 26, 27, 0, 0, 20, 21, 29, 8, 30};

long numeroImport(const QString& testo) {
  return long(shell::Valore_Iniziale(testo));
}

QVariant dataDbImport(const QString& testo) {
  const QDate d = dataImport(testo);
  return d.isValid() ? QVariant(d) : QVariant();
}

// A line the person accepted: the writing reads it again from the file's bytes, so that a large
// file is held once and not as the texts of its fields too.
struct Bene_Import {
  qsizetype riga = 0;  // from 0
  long numero = 0;
};

// How often a stage tells how far it is and looks whether the person asked to stop.
constexpr qsizetype kRigheAvanzamento = 500;

// The person stopped the long work: what was written is undone.
struct Import_Interrotto {};

QString testoImportInterrotto() {
  return QStringLiteral("Importazione interrotta: nessun bene è stato importato.");
}

// What the writing of an import has read of the articles and locations of the school, kept while
// the import itself writes nothing into that table: the import holds the write transaction, so only
// its own writes change these answers, and each of them drops what was read of its table.
struct Letture_Import {
  QHash<int, std::optional<QString>> descrizioneUbicazione;   // by id; none: no such location
  QHash<QString, int> ubicazionePerDescrizione;               // kind 0
  QSet<int> ubicazioniPresenti;                               // kind 1, by id
  QHash<qint64, std::optional<QString>> descrizioneArticolo;  // by id in the school
  QHash<QString, std::optional<long>> articoloTrovato;        // by code, description and type
  QHash<qint64, bool> idArticoloUsato;                        // by id in any school

  void ubicazioniScritte() {
    descrizioneUbicazione.clear();
    ubicazionePerDescrizione.clear();
    ubicazioniPresenti.clear();
  }
  void articoliScritti() {
    descrizioneArticolo.clear();
    articoloTrovato.clear();
    idArticoloUsato.clear();
  }
};

// The description of the row `id` of the school that `sql` reads, kept in `lette` (none: no such
// row) until the import writes that table.
template <typename Id>
const std::optional<QString>& descrizioneLetta(platform::db::Connessione& c,
                                               QHash<Id, std::optional<QString>>& lette, const QString& sql,
                                               const QString& scuola, Id id) {
  auto it = lette.constFind(id);
  if (it == lette.constEnd()) {
    platform::db::Recordset rs = c.query(sql, {scuola, id});
    it = lette.insert(id, rs.eof() ? std::nullopt : std::optional<QString>(rs.value(0).toString()));
  }
  return it.value();
}

// The numbers in stock in the inventory of destination.
QSet<long> numeriInGiacenzaImport(platform::db::Connessione& c, const Selezioni_Importa& s) {
  QSet<long> numeri;
  for (platform::db::Recordset rs =
           c.query(QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                  "fs_inv_quale = ? AND fs_inv_carscar = 'E'"),
                   {s.scuola, s.inventario});
       !rs.eof(); rs.moveNext())
    if (!rs.value(0).isNull()) numeri.insert(long(rs.value(0).toLongLong()));
  return numeri;
}

bool inGiacenzaImport(platform::db::Connessione& c, const Selezioni_Importa& s, long numero) {
  platform::db::Recordset rs = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                                      "fs_inv_quale = ? AND fn_inv_num = ? AND fs_inv_carscar = 'E'"),
                                       {s.scuola, s.inventario, qint64(numero)});
  return rs.value(0).toInt() > 0;
}

void scriviArticoloImport(platform::db::Connessione& c, const Selezioni_Importa& s, const Campi_Import& k, long id,
                          const QVariant& ubicazione) {
  QStringList colonne = {QStringLiteral("fs_art_sc"), QStringLiteral("fn_art_id"), QStringLiteral("fs_art_tipo"),
                         QStringLiteral("fs_art_cod"), QStringLiteral("fs_art_desc")};
  QVariantList valori = {s.scuola, qint64(id), QStringLiteral("I"), QString(k[25].isNull() ? QLatin1String("") : k[25]), k[26]};
  const auto metti = [&](const char* colonna, const QVariant& valore) {
    colonne << QString::fromLatin1(colonna);
    valori << valore;
  };
  if (!ubicazione.isNull()) metti("fs_art_ubicaz", ubicazione.toString());
  if (!k[12].isEmpty()) metti("fs_art_annota", k[12]);
  // An article without a category stays without one (never category "0").
  metti("fs_art_cat_id", k[24].isEmpty() ? QString(QLatin1String("")) : QString::number(qint64(shell::Valore_Iniziale(k[24]))));
  if (s.tracciato == QLatin1String("2") && !k[13].isEmpty()) metti("fs_art_um", k[13]);
  for (const char* c2 : {"fs_art_um1_sn", "fs_art_um2_sn", "fs_art_um3_sn", "fs_art_um4_sn"}) metti(c2, QStringLiteral("N"));
  for (const char* c2 : {"fs_art_um1_oper", "fs_art_um2_oper", "fs_art_um3_oper", "fs_art_um4_oper"})
    metti(c2, QStringLiteral(""));
  metti("fn_art_scmin", 0);
  metti("fn_art_scmax", 0);
  const double costo = shell::Valore_Iniziale(k[6]);
  metti("fn_art_costo", costo);
  if (!k[20].isEmpty()) metti("fn_art_iva", shell::Valore_Iniziale(k[20]));
  for (const char* c2 : {"fs_art_forult1_id", "fs_art_forult2_id", "fs_art_forult3_id"}) metti(c2, QStringLiteral(""));
  metti("fn_art_costo_euro", costo);
  metti("fs_art_f_fac", QStringLiteral("N"));
  QStringList segnaposto;
  for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
  c.execute(QStringLiteral("INSERT INTO tb_mag_art (") + colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
            valori);
}

// A new article of the line under the counter + 1, passing over the ids any school uses.
long nuovoArticoloImport(platform::db::Connessione& c, const Selezioni_Importa& s, const Campi_Import& k,
                         const QVariant& ubicazione) {
  const auto inserisci = [&](int id) {
    try {
      scriviArticoloImport(c, s, k, id, ubicazione);
      return true;
    } catch (const platform::Errore& e) {
      if (e.numero() == platform::codici::VincoloViolato) return false;
      throw;
    }
  };
  const auto massimo = [&] {
    platform::db::Recordset rs = c.query(QStringLiteral("SELECT MAX(fn_art_id) FROM tb_mag_art"));
    return rs.eof() || rs.value(0).isNull() ? 0 : rs.value(0).toInt();
  };
  const inventory::Numero_Magazzino preso =
      inventory::Prendi_Numero_Magazzino(c, s.scuola, Contatore_Articoli, inserisci, massimo);
  if (preso.contatoreMancante) Crea_Contatore(c, s.scuola, Contatore_Articoli, preso.numero);
  return preso.numero;
}

// The location of an item of layout "2" or "4": the id of slot 8 when its description is that of
// slot 30, else the location of that description (created when missing); with no description the
// id (created when missing).
QVariant ubicazioneImport(platform::db::Connessione& c, const Selezioni_Importa& s, const Campi_Import& k,
                          Letture_Import& letture) {
  const Scuola_Lavoro scuola{s.scuola, s.testoScuola};
  Consegna_Ubicazione consegna;
  // Kind 0: the location of a description, created when missing.
  const auto perDescrizione = [&](const QString& descrizione) {
    if (const auto it = letture.ubicazionePerDescrizione.constFind(descrizione);
        it != letture.ubicazionePerDescrizione.constEnd())
      return it.value();
    int id = 0;
    QString descr = descrizione;
    if (!Leggi_Id_Rep_Ubicazioni(c, 0, scuola, id, descr, consegna, false)) {
      Crea_Ubicazione(c, 0, scuola, id, descr, consegna);
      letture.ubicazioniScritte();
    }
    letture.ubicazionePerDescrizione.insert(descrizione, id);
    return id;
  };
  if (s.tracciato == QLatin1String("0")) {
    if (k[8].isEmpty()) return {};
    return perDescrizione(k[8]);
  }
  if (k[8].isEmpty()) return {};
  const int id = int(shell::Valore_Iniziale(k[8]));
  if (s.tracciato != QLatin1String("2") && s.tracciato != QLatin1String("4")) return id;
  if (k[30].isEmpty()) {
    if (!letture.ubicazioniPresenti.contains(id)) {
      int trovato = id;
      QString descr;
      if (!Leggi_Id_Rep_Ubicazioni(c, 1, scuola, trovato, descr, consegna, false)) {
        Crea_Ubicazione(c, 1, scuola, trovato, descr, consegna);
        letture.ubicazioniScritte();
      }
      letture.ubicazioniPresenti.insert(id);
    }
    return id;
  }
  const std::optional<QString>& descrizione = descrizioneLetta(
      c, letture.descrizioneUbicazione,
      QStringLiteral("SELECT fs_rep_desc FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = ?"), s.scuola, id);
  if (descrizione && *descrizione == k[30]) return id;
  return perDescrizione(k[30]);
}

// The article of the line; none for a line of the exchange file that names no article.
std::optional<long> articoloImport(platform::db::Connessione& c, const Selezioni_Importa& s, Campi_Import& k,
                                   const QVariant& ubicazione, Letture_Import& letture) {
  const QString& t = s.tracciato;
  if (t == QLatin1String("1")) return 3905;
  if ((t == QLatin1String("2") || t == QLatin1String("4")) && k[11].isEmpty() && k[25].isEmpty() && k[26].isEmpty())
    return std::nullopt;
  if (t == QLatin1String("0") || t == QLatin1String("3")) {
    k[25] = k[3].left(6);
    k[26] = k[3];
  }
  if (t == QLatin1String("2") && !k[11].isEmpty()) {
    const qint64 proposto = numeroImport(k[11]);
    const std::optional<QString>& descrizione = descrizioneLetta(
        c, letture.descrizioneArticolo,
        QStringLiteral("SELECT fs_art_desc FROM tb_mag_art WHERE fs_art_sc = ? AND fn_art_id = ?"), s.scuola,
        proposto);
    if (descrizione && *descrizione == k[26]) return long(proposto);
  }
  const QString codice = k[25].isEmpty() && t != QLatin1String("0") && t != QLatin1String("3") ? QStringLiteral("NULL") : k[25];
  const QString chiave = codice + QChar(0) + k[26];
  auto trovato = letture.articoloTrovato.constFind(chiave);
  if (trovato == letture.articoloTrovato.constEnd())
    trovato = letture.articoloTrovato.insert(chiave,
                                             Trova_Articolo(c, s.scuola, codice, k[26], QStringLiteral("I")));
  if (trovato.value()) return *trovato.value();
  if (t == QLatin1String("2") && !k[11].isEmpty()) {
    const qint64 proposto = numeroImport(k[11]);
    auto usato = letture.idArticoloUsato.constFind(proposto);
    if (usato == letture.idArticoloUsato.constEnd()) {
      platform::db::Recordset rs =
          c.query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_art WHERE fn_art_id = ?"), {proposto});
      usato = letture.idArticoloUsato.insert(proposto, rs.value(0).toInt() != 0);
    }
    if (proposto > 0 && !usato.value()) {
      letture.articoliScritti();
      scriviArticoloImport(c, s, k, long(proposto), ubicazione);
      Alza_Contatore(c, s.scuola, Contatore_Articoli, long(proposto));
      return long(proposto);
    }
  }
  letture.articoliScritti();
  return nuovoArticoloImport(c, s, k, ubicazione);
}

void scriviBeneImport(platform::db::Connessione& c, const Selezioni_Importa& s, Campi_Import& k, long numero,
                      Letture_Import& letture) {
  const QString& t = s.tracciato;
  const bool scambio = t == QLatin1String("2") || t == QLatin1String("4");
  const QVariant ubicazione = ubicazioneImport(c, s, k, letture);
  const std::optional<long> trovato = articoloImport(c, s, k, ubicazione, letture);
  const QVariant articolo = trovato ? QVariant(qint64(*trovato)) : QVariant();
  const long quantita = k[5].isEmpty() ? 1 : numeroImport(k[5]);
  const qint64 numa = qint64(numero) + quantita - 1;
  const double importo = shell::Valore_Iniziale(k[6]);
  const double valatt = t == QLatin1String("2") || k[21].isEmpty() ? importo : shell::Valore_Iniziale(k[21]);
  const QVariant iva = t == QLatin1String("2") ? QVariant(0.0)
                       : shell::Valore_Iniziale(k[20]) != 0 ? QVariant(shell::Valore_Iniziale(k[20]))
                                                            : QVariant();
  // The load date: before 2002 an item of the lists is dated 01/01/2002 (its amount taken as euro).
  QString dataCarico;
  QString annoCarico;
  if (scambio) {
    dataCarico = k[10].isEmpty() ? QStringLiteral("01/01/2002") : k[10];
    annoCarico = k[29];
  } else {
    if (k[10].isEmpty()) {
      k[10] = QStringLiteral("2002");
      dataCarico = QStringLiteral("01/01/2002");
    } else {
      dataCarico = shell::RovesciaData(k[10]) < QLatin1String("20020101") ? QStringLiteral("01/01/2002") : k[10];
    }
    annoCarico = k[10].right(4);
  }
  const QVariant tbriv = t == QLatin1String("0") ? QVariant(1) : k[27].isEmpty() ? QVariant() : QVariant(qint64(shell::Valore_Iniziale(k[27])));
  const QString scSn = t == QLatin1String("0") ? (k[9] == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"))
                                               : QStringLiteral("N");
  const QVariant desc = t == QLatin1String("0") ? QStringLiteral("") : k[3];
  QVariant causale;
  if (t == QLatin1String("0"))
    causale = numeroImport(k[13]) != 0 ? k[13] : QStringLiteral("");
  else if (t == QLatin1String("1"))
    causale = k[13];
  const QString sql = QStringLiteral(
      "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fn_inv_art_id, fd_inv_data, fs_inv_carscar, "
      "fs_inv_nprec, fs_inv_annota, fs_inv_car_anno, fs_inv_cond, Fs_inv_cods_id, fi_inv_rep_id, fs_inv_caus_cod, "
      "fs_inv_sc_mot, fs_inv_sc_dpr_num, fs_inv_bis, fs_inv_desc, fn_inv_iva, fi_inv_tbriv_id, fn_inv_qua, "
      "fs_inv_sc_sn, fi_inv_delib_num, fs_inv_delib_bis, fn_inv_numa, fn_inv_imp, fn_inv_valatt) VALUES (?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  c.execute(sql, {s.scuola, s.inventario, qint64(numero), articolo, dataDbImport(dataCarico), QStringLiteral("E"),
                  QString::number(numeroImport(k[7])), k[12].isEmpty() ? QVariant() : QVariant(k[12]), annoCarico,
                  k[4], QStringLiteral("C0"), ubicazione, causale, QVariant(), QVariant(), QStringLiteral(""), desc, iva,
                  tbriv, qint64(quantita), scSn, 0, QStringLiteral(""), numa, importo, valatt});
  if (!scambio && k[9] == QLatin1String("N")) {
    const QString dataScarico =
        k[14].isEmpty() || shell::RovesciaData(k[14]) < QLatin1String("20020101") ? QStringLiteral("01/01/2002") : k[14];
    c.execute(sql, {s.scuola, s.inventario, qint64(numero), articolo, dataDbImport(dataScarico), QStringLiteral("U"),
                    QStringLiteral(""), k[19], QStringLiteral(""), QStringLiteral(""), QStringLiteral("S0"), QVariant(),
                    numeroImport(k[17]) != 0 ? k[17] : QStringLiteral(""), k[16], k[15], QStringLiteral(""), desc, iva,
                    tbriv, qint64(quantita), scSn, 0, QStringLiteral(""), numa, importo, valatt});
  }
}

}  // namespace

bool Tracciato_Previsto(const QString& tracciato) {
  return tracciato.size() == 1 && tracciato.at(0) >= QLatin1Char('0') && tracciato.at(0) <= QLatin1Char('4');
}

QString Testo_Tracciato_Non_Previsto(const QString& tracciato) {
  return QStringLiteral("Il tipo tracciato ") + tracciato + QStringLiteral(" non è previsto (valori ammessi da 0 a 4)");
}

QString Testo_Articolo_3905_Mancante(const QString& scuola) {
  return QStringLiteral("Nella scuola ") + scuola +
         QStringLiteral(" non esiste l'articolo 3905 richiesto dal tracciato 1. Impossibile proseguire");
}

platform::text::TextLines Righe_Import(QByteArray dati) {
  return platform::text::TextLines(std::move(dati), platform::text::TextLines::Encoding::Windows1252,
                                   platform::text::TextLines::Ends::LfOnly);
}

Riga_Import Leggi_Riga_Import(const QString& tracciato, const QString& riga) {
  Riga_Import r;
  Campi_Import& k = r.campi;
  const auto rifiuta = [&r](int campo, const QString& motivo) {
    if (r.motivo.isEmpty()) {
      r.campoErrato = campo;
      r.motivo = motivo;
    }
  };
  const auto conta = [&](const Campi_Riga_Import& d, int attesi) {
    if (d.numero < attesi)
      rifiuta(d.numero + 1, exchange::Motivo_Campi_Mancanti(d.numero, attesi));
    else if (d.numero > attesi)
      rifiuta(attesi + 1, exchange::Motivo_Campi_In_Eccesso(d.numero, attesi));
  };
  if (tracciato == QLatin1String("0")) {
    const Campi_Riga_Import d = dividiRigaImport(riga, QLatin1Char('|'), true, 19);
    conta(d, 19);
    if (!r.motivo.isEmpty()) return r;
    for (int i = 1; i <= 19; ++i) {
      QString campo = d.campi.at(i - 1).trimmed().toString();
      if (i == 6) campo = conPuntoImport(campo);
      k[std::size_t(i)] = campo.toUpper();
    }
  } else if (tracciato == QLatin1String("1")) {
    const Campi_Riga_Import d = dividiRigaImport(riga, QLatin1Char('\t'), false, 4);
    conta(d, 4);
    if (!r.motivo.isEmpty()) return r;
    k[4] = QStringLiteral("U");
    k[8] = QStringLiteral("283");
    k[5] = QStringLiteral("1");
    k[9] = QStringLiteral("S");
    k[10] = QStringLiteral("31/12/2010");
    k[2] = d.campi.at(0).trimmed().left(4).trimmed().toString();
    QString modo = d.campi.at(1).trimmed().toString();
    if (modo.toUpper() == QLatin1String("AC")) {
      modo = QStringLiteral("ACQUISTATO");
      k[13] = QStringLiteral("10");
    } else if (modo.toUpper() == QLatin1String("OMAGGIO")) {
      k[13] = QStringLiteral("41");
    }
    k[12] = modo.trimmed().toUpper();
    k[3] = d.campi.at(2).trimmed().toString().toUpper();
    k[6] = conPuntoImport(d.campi.at(3).trimmed().toString()).trimmed().toUpper();
    if (shell::Valore_Iniziale(k[6]) == 0) k[13] = QStringLiteral("50");
  } else if (tracciato == QLatin1String("2") || tracciato == QLatin1String("4")) {
    const bool quattro = tracciato == QLatin1String("4");
    const Campi_Riga_Import d =
        dividiRigaImport(riga, quattro ? QLatin1Char(';') : QLatin1Char('|'), !quattro, Campi_Scambio);
    conta(d, Campi_Scambio);
    if (!r.motivo.isEmpty()) return r;
    for (int i = 1; i <= Campi_Scambio; ++i) {
      const int slot = quattro ? slotCampoTracciato4[i] : slotCampoTracciato2[i];
      if (slot == 0) continue;
      QString campo = d.campi.at(i - 1).trimmed().toString();
      if (i == 6 || i == 21) {
        if (quattro) {
          if (campo.startsWith(QLatin1Char('?'))) campo = campo.mid(1).trimmed();
          campo = conPuntoImport(campo);
        }
        campo = zeroDavantiImport(campo);
      }
      if (quattro && i == 17) campo = campo.mid(1);
      k[std::size_t(slot)] = campo;
    }
  } else if (tracciato == QLatin1String("3")) {
    if (riga.size() < 12) {
      rifiuta(3, exchange::Motivo_Riga_Corta());
      return r;
    }
    k[24] = riga.mid(0, 2).trimmed().toUpper();
    k[2] = riga.mid(2, 10).trimmed().toUpper();
    k[3] = riga.mid(12, 50).trimmed();
    k[4] = riga.mid(62, 1).trimmed().toUpper();
    k[5] = riga.mid(71, 2).trimmed().toUpper();
    k[6] = zeroDavantiImport(conPuntoImport(riga.mid(73, 10).trimmed())).trimmed();
  }
  // The values the writing needs, checked before anything is asked or written.
  const auto campo = [&tracciato](int slot) { return campoDelloSlotImport(tracciato, slot); };
  if (!interoImport(k[2]) || k[2].toLongLong() < 1) rifiuta(campo(2), exchange::Motivo_Numero(k[2]));
  if (!k[5].isEmpty() && (!interoImport(k[5]) || k[5].toLongLong() < 1)) rifiuta(campo(5), exchange::Motivo_Numero(k[5]));
  if (!k[6].isEmpty() && !importoImport(k[6])) rifiuta(campo(6), exchange::Motivo_Importo(k[6]));
  for (const int slot : {10, 14})
    if (!k[std::size_t(slot)].isEmpty() && !dataImport(k[std::size_t(slot)]).isValid())
      rifiuta(campo(slot), exchange::Motivo_Data(k[std::size_t(slot)]));
  if (tracciato == QLatin1String("2") && !k[11].isEmpty() && !interoImport(k[11]))
    rifiuta(campo(11), exchange::Motivo_Numero(k[11]));
  for (const int slot : {20, 21})
    if (!k[std::size_t(slot)].isEmpty() && !importoImport(k[std::size_t(slot)]))
      rifiuta(campo(slot), exchange::Motivo_Importo(k[std::size_t(slot)]));
  if (qint64(k[2].toLongLong()) + qint64(k[5].isEmpty() ? 1 : k[5].toLongLong()) - 1 > std::numeric_limits<int>::max())
    rifiuta(campo(5), exchange::Motivo_Numero(k[5]));
  return r;
}

bool Importa_Inventario(platform::Ambiente& ambiente, const Selezioni_Importa& s, const QString& file, long& Ultimo,
                        int& PrRiga) {
  PrRiga = 0;
  Ultimo = 0;
  platform::Host& host = ambiente.host();
  platform::db::Connessione& c = ambiente.connessione();
  if (!Tracciato_Previsto(s.tracciato)) {
    host.messageBox(Testo_Tracciato_Non_Previsto(s.tracciato), platform::mb::Exclamation, s.titolo);
    return false;
  }
  // Reading and checking the whole file: of each line only its number is kept.
  platform::text::TextLines testi;
  std::vector<long> numeri;
  const QString avanzamento = QStringLiteral("Importazione inventario da <") +
                              shell::Percorso_Nativo(ambiente, file.trimmed()) + QLatin1Char('>');
  // Tells how far a stage is (every few lines) and gives true when the person asked to stop.
  const auto fermato = [&](qsizetype fatte, qsizetype tutte) {
    if (fatte % kRigheAvanzamento != 0) return false;
    host.progress(int(fatte), int(tutte), avanzamento);
    return platform::long_work::stopRequested(host);
  };
  const auto interrotto = [&] {
    host.messageBox(testoImportInterrotto(), platform::mb::Information, s.titolo);
    return true;
  };
  const platform::WorkScope lavoro(host, s.titolo);
  try {
    if (s.tracciato == QLatin1String("1") && !Leggi_Articolo(c, s.scuola, 3905)) {
      host.messageBox(Testo_Articolo_3905_Mancante(s.scuola), platform::mb::Exclamation, s.titolo);
      return true;
    }
    QFile f(File_Nativo(ambiente, file));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) {
      host.messageBox(exchange::Errore_File(f.fileName()), platform::mb::Exclamation, s.titolo);
      return true;
    }
    testi = Righe_Import(f.readAll());
    if (f.error() != QFileDevice::NoError) {
      host.messageBox(exchange::Errore_File(f.fileName()), platform::mb::Exclamation, s.titolo);
      return true;
    }
    numeri.reserve(std::size_t(testi.size()));
    for (qsizetype i = 0; i < testi.size(); ++i) {
      if (fermato(i, testi.size())) return interrotto();
      const Riga_Import r = Leggi_Riga_Import(s.tracciato, testi.line(i));
      if (!r.motivo.isEmpty()) {
        host.messageBox(exchange::Errore_Riga(shell::Percorso_Nativo(ambiente, file.trimmed()), long(i + 1),
                                              r.campoErrato, r.motivo),
                        platform::mb::Exclamation, s.titolo);
        return true;
      }
      numeri.push_back(long(r.campi[2].toLongLong()));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSubImporta, e);
    return true;
  }
  // Deciding, with nothing written.
  std::vector<Bene_Import> accettati;
  QSet<long> presi;
  try {
    // Without a person to ask, the deciding takes no time: the numbers in stock are read at once
    // (the writing checks each one again).
    std::optional<QSet<long>> giacenza;
    if (!s.pilota) giacenza = numeriInGiacenzaImport(c, s);
    for (qsizetype i = 0; i < testi.size(); ++i) {
      const long numero = numeri[std::size_t(i)];
      if (presi.contains(numero) || (giacenza ? giacenza->contains(numero) : inGiacenzaImport(c, s, numero)))
        continue;
      if (s.pilota) {
        const Campi_Import k = Leggi_Riga_Import(s.tracciato, testi.line(i)).campi;
        const int risposta = Chiede_Conferma_Bene(host, false,
                                                  QStringLiteral("<Inv.n. (") + k[2] + QStringLiteral(") - ") + k[26] +
                                                      QStringLiteral(" - Da Inv.n.(") + k[1] + QStringLiteral(") - Cat.(") +
                                                      k[24] + QStringLiteral(")>"));
        if (risposta == 1) continue;
        if (risposta == 2) break;
      }
      presi.insert(numero);
      accettati.push_back({i, numero});
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSubImporta, e);
    return true;
  }
  numeri = {};
  // Writing every accepted line, or none.
  long massimo = 0;
  try {
    platform::db::TransactionScope scrittura(c);
    Letture_Import letture;
    // On SQLite the transaction holds the write lock from its beginning, so the numbers in stock read
    // once now stay as read until its end (the import's own items are all different numbers); on an
    // engine that locks as it writes each number is read again as it is written.
    std::optional<QSet<long>> giacenzaBloccata;
    if (c.backend() == platform::db::Backend::Sqlite) giacenzaBloccata = numeriInGiacenzaImport(c, s);
    for (std::size_t n = 0; n < accettati.size(); ++n) {
      if (fermato(qsizetype(n), qsizetype(accettati.size()))) throw Import_Interrotto{};
      const Bene_Import& b = accettati[n];
      Riga_Import r = Leggi_Riga_Import(s.tracciato, testi.line(b.riga));
      Campi_Import& k = r.campi;
      if (s.pannello)
        s.pannello(QStringLiteral(" Articolo in esame: ") + k[2] + QStringLiteral(" - ") + k[3]);
      // Checked again: another workstation may have loaded the number meanwhile.
      if (giacenzaBloccata ? giacenzaBloccata->contains(b.numero) : inGiacenzaImport(c, s, b.numero))
        throw platform::Errore(platform::codici::VincoloViolato);
      scriviBeneImport(c, s, k, b.numero, letture);
      const long pezzi = k[5].isEmpty() ? 1 : numeroImport(k[5]);
      massimo = std::max(massimo, b.numero + pezzi - 1);
    }
    if (massimo > 0) Alza_Contatore(c, s.scuola, Contatore_Inventario(s.inventario), massimo);
    scrittura.commit();
  } catch (const Import_Interrotto&) {
    return interrotto();
  } catch (const std::exception& e) {
    long numero = platform::codici::ErroreGenerico;
    QString descrizione = QString::fromUtf8(e.what());
    if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) {
      numero = errore->numero();
      descrizione = errore->descrizione();
    }
    host.messageBox(exchange::Testo_Import_Annullato(numero, descrizione), platform::mb::Critical, s.titolo);
    return true;
  }
  PrRiga = int(accettati.size());
  Ultimo = massimo;
  return true;
}

}  // namespace inventory::manutenzione
