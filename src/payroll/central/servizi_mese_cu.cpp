#include "payroll/central/servizi_mese_cu.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/posizioni_campi.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace payroll::cedolino_unico {

namespace {

// A read of the run that has answered for one teacher (output::Righe_Della_Corsa), kept with the day
// it starts from and how it knows the teachers: the others are found in it at once as that read finds
// them (by the code, folded where the column compares without case; none for an empty code, nor for
// a code it does not know once some teacher's rows came apart), without asking the memory for the
// read again for each of them.
struct Lettura_Tenuta_CU {
  const output::Righe_Per_Chiave* righe = nullptr;
  QVariant dal;
  bool piega = false;
};

// The rows of `dipendente` out of the read `sql` of the run, with parameters `valori` that only the
// day `dal` changes from one call to the next (see Lettura_Tenuta_CU); none where the read cannot
// tell them.
std::optional<platform::db::Recordset> righeTenuteCU(platform::Ambiente& ambiente, Lettura_Tenuta_CU& tenuta,
                                                     const QString& sql, const QString& tabella,
                                                     const char* colonna, const QString& dipendente,
                                                     const QVariantList& valori, const QVariant& dal) {
  if (tenuta.righe != nullptr && tenuta.dal == dal && !dipendente.isEmpty()) {
    const QString chiave = tenuta.piega ? platform::text::foldAscii(dipendente) : dipendente;
    if (!tenuta.righe->conosce(chiave) && tenuta.righe->divise()) return std::nullopt;
    return tenuta.righe->righe(chiave);
  }
  std::optional<platform::db::Recordset> sue =
      output::Righe_Della_Corsa(ambiente, sql, tabella, {colonna}, {dipendente}, valori);
  if (sue) {
    tenuta.piega = output::Codici_Senza_Maiuscole(ambiente, tabella, colonna);
    tenuta.righe =
        output::memo_letture(ambiente).righe(ambiente.connessione(), sql, valori, 0, 1, tenuta.piega);
    tenuta.dal = dal;
  }
  return sue;
}

// The reads of every teacher's rows kept for the run, by their query (see righeDelSupplente).
struct Letture_Supplenti_CU {
  QHash<QString, Lettura_Tenuta_CU> perLettura;
};

// A supply teacher's rows of `tabella` from the day `dal` on. Inside a run those of every teacher
// with an "N01" appointment are read together, once (`tutte`: the teacher's code, column `colonna`,
// first), and his are found by his code compared as the column compares it; outside a run, or where
// that read cannot tell his rows, the teacher's own query (`sue`).
platform::db::Recordset righeDelSupplente(platform::Ambiente& ambiente, const QString& tutte,
                                          const QString& sue, const QString& tabella, const char* colonna,
                                          const QString& dipendente, const QVariant& dal) {
  if (Letture_Supplenti_CU* letture = output::memo_letture(ambiente).dellaCorsa<Letture_Supplenti_CU>()) {
    if (std::optional<platform::db::Recordset> sue_righe = righeTenuteCU(
            ambiente, letture->perLettura[tutte], tutte, tabella, colonna, dipendente, {dal}, dal))
      return std::move(*sue_righe);
  }
  return ambiente.connessione().query(sue, {dipendente, dal});
}

// At most this many codes are parameters of one read made for the teachers of a loading: well
// within the fewest SQLite takes (999).
constexpr int Codici_Per_Lettura_CU = 500;

// The teachers of the loading under way (see Supplenti_Da_Caricare_CU), kept in its run.
struct Supplenti_Della_Corsa_CU {
  std::vector<QVariantList> parti;
  // Each code, as the loading names it, and the part that holds it.
  QHash<QString, int> parte;
  // The read of each part's absences, its query and parameters made once.
  struct Assenze {
    QString sql;
    QVariantList valori;
    Lettura_Tenuta_CU tenuta;
  };
  std::vector<Assenze> assenze;
};

// Inside a loading's run, for one of its teachers: his absences from the day `dal` on out of the
// read of those of the teachers of his part, by their codes (see output::Righe_Della_Corsa, which
// answers only where that read finds his rows as his own read does). None otherwise.
std::optional<platform::db::Recordset> assenzeDeiCaricatiCU(platform::Ambiente& ambiente,
                                                            const QString& dipendente, const QVariant& dal) {
  Supplenti_Della_Corsa_CU* caricati = output::memo_letture(ambiente).dellaCorsa<Supplenti_Della_Corsa_CU>();
  if (caricati == nullptr) return std::nullopt;
  const auto parte = caricati->parte.constFind(dipendente);
  if (parte == caricati->parte.constEnd()) return std::nullopt;
  Supplenti_Della_Corsa_CU::Assenze& a = caricati->assenze[std::size_t(*parte)];
  if (a.sql.isEmpty()) {
    const QVariantList& codici = caricati->parti[std::size_t(*parte)];
    QString segnaposti = QStringLiteral("?");
    for (qsizetype i = 1; i < codici.size(); ++i) segnaposti += QStringLiteral(", ?");
    // The fields Legge_Assenze_Mese reads, as its read of every supply teacher's absences.
    a.sql = QStringLiteral(
                "SELECT a.fs_assdip_dip_id, a.fd_assdip_dt_ini, a.fd_assdip_dt_end, "
                "a.fs_assdip_tot_ass, a.fi_assdip_gg1, a.fn_assdip_perc1, a.fi_assdip_gg2, "
                "a.fn_assdip_perc2, a.fi_assdip_gg3, a.fn_assdip_perc3 FROM tb_per_assdip a "
                "WHERE a.fd_assdip_dt_ini >= ? AND a.fs_assdip_dip_id IN (") +
            segnaposti + QStringLiteral(") ORDER BY a.fs_assdip_dip_id, a.fd_assdip_dt_ini");
    a.valori = QVariantList{QVariant()} + codici;
  }
  a.valori[0] = dal;
  return righeTenuteCU(ambiente, a.tenuta, a.sql, QStringLiteral("tb_per_assdip"), "fs_assdip_dip_id",
                       dipendente, a.valori, dal);
}

// The absences' fields read, by their place: the first day, the last, the total's code, then the
// days and the percentage of each of the three bands.
const std::array<QString, 9> campiAssenzeCU = {
    QStringLiteral("fd_assdip_dt_ini"),  QStringLiteral("fd_assdip_dt_end"),
    QStringLiteral("fs_assdip_tot_ass"), QStringLiteral("fi_assdip_gg1"),
    QStringLiteral("fn_assdip_perc1"),   QStringLiteral("fi_assdip_gg2"),
    QStringLiteral("fn_assdip_perc2"),   QStringLiteral("fi_assdip_gg3"),
    QStringLiteral("fn_assdip_perc3")};
// The appointments' fields read, by their place.
const std::array<QString, 9> campiServiziCU = {
    QStringLiteral("fs_scol_pag"),    QStringLiteral("fd_scol_dec_eco"),   QStringLiteral("fd_scol_end"),
    QStringLiteral("fs_scol_ord_sc"), QStringLiteral("fs_scol_liv"),       QStringLiteral("fn_scol_ore_cont"),
    QStringLiteral("fs_scol_catted"), QStringLiteral("fs_scol_prot_cont"), QStringLiteral("fd_scol_dt_prov")};

// The places of the run, for the absences' fields and the appointments'.
struct Posti_Della_Corsa_CU {
  platform::db::Posti_Campi<9> assenze{campiAssenzeCU};
  platform::db::Posti_Campi<9> servizi{campiServiziCU};
};

// Those of the run, or `propri` outside a run.
Posti_Della_Corsa_CU& postiCU(platform::Ambiente& ambiente, Posti_Della_Corsa_CU& propri) {
  Posti_Della_Corsa_CU* corsa = output::memo_letture(ambiente).dellaCorsa<Posti_Della_Corsa_CU>();
  return corsa ? *corsa : propri;
}

// `n` in two digits with a leading zero, as arg(n, 2, 10, '0') writes it: the month and day of
// every date the periods and absences compare, made without the formatter.
QString dueCifreCU(int n) {
  if (n < 0 || n > 99) return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  const QChar cifre[2] = {QLatin1Char(char('0' + n / 10)), QLatin1Char(char('0' + n % 10))};
  return QString(cifre, 2);
}

// The hours of a period as QString::number(ore, 'g', 15) writes them: a whole number (nearly
// always) by its digits.
QString oreCU(double ore) {
  if (std::fabs(ore) < 1e15 && ore == std::trunc(ore) && !(ore == 0 && std::signbit(ore)))
    return QString::number(qint64(ore));
  return QString::number(ore, 'g', 15);
}

}  // namespace

namespace servizi_mese_detail {

QString Periodo_A_Destra(const QString& testo, int larghezza) {
  return testo.rightJustified(larghezza, QLatin1Char(' ')).right(larghezza);
}

QString Periodo_A_Sinistra(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString Data_Mostrata_CU(const QString& otto) {
  if (otto.size() != 8) return QString(10, QLatin1Char(' '));
  return otto.mid(6, 2) + QLatin1Char('/') + otto.mid(4, 2) + QLatin1Char('/') + otto.left(4);
}

QDate Data_Da_Otto_CU(const QString& otto) {
  // Eight digits making a valid date are that date: read here, without the format parser, for the
  // dates of every service and absence. Anything else goes to the parser.
  if (otto.size() == 8 && std::all_of(otto.cbegin(), otto.cend(), platform::text::isAsciiDigit)) {
    const auto cifre = [&otto](int da, int quante) {
      int n = 0;
      for (int i = da; i < da + quante; ++i) n = n * 10 + (otto.at(i).unicode() - u'0');
      return n;
    };
    const QDate data(cifre(0, 4), cifre(4, 2), cifre(6, 2));
    if (data.isValid()) return data;
  }
  return QDate::fromString(otto, QStringLiteral("yyyyMMdd"));
}

QString Ultimo_Giorno_CU(const QString& anno, const QString& mese, int giorni) {
  return anno.trimmed() + dueCifreCU(mese.trimmed().toInt()) + dueCifreCU(giorni);
}

QString Primo_Giorno_CU(const QString& anno, const QString& mese) {
  return anno.trimmed() + dueCifreCU(mese.trimmed().toInt()) + QStringLiteral("01");
}

std::optional<int> Intero_Facoltativo(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  return v.toInt();
}

}  // namespace servizi_mese_detail

namespace Riga_Periodo {

QString Testo_Importo(double valore) {
  const double arrotondato = shell::Arrotonda_Due_Decimali(valore);
  // Most amounts of a period are nought: its text is made once.
  static const QString zero = platform::text::valueToText(QVariant(0.0));
  if (arrotondato == 0 && !std::signbit(arrotondato)) return zero;
  return platform::text::valueToText(QVariant(arrotondato));
}

QString Componi(const Nomina& n, const QString& inizio, const QString& fine, const Retribuzione_Periodo& r) {
  using namespace servizi_mese_detail;
  const QChar b = QLatin1Char('|');
  QString riga;
  riga.reserve(Lunghezza);
  // Each field written straight into the line, as Periodo_A_Sinistra, Periodo_A_Destra and
  // Data_Mostrata_CU lay it out, then the separator.
  const auto sinistra = [&riga, b](QStringView testo, int larghezza) {
    riga += testo.left(larghezza);
    riga.resize(riga.size() + std::max<qsizetype>(0, larghezza - testo.size()), QLatin1Char(' '));
    riga += b;
  };
  const auto destra = [&riga, b](QStringView testo, int larghezza) {
    riga.resize(riga.size() + std::max<qsizetype>(0, larghezza - testo.size()), QLatin1Char(' '));
    riga += testo.size() > larghezza ? testo.right(larghezza) : testo;
    riga += b;
  };
  const auto data = [&riga, b](QStringView otto) {
    if (otto.size() != 8) {
      riga.resize(riga.size() + 10, QLatin1Char(' '));
    } else {
      riga += otto.mid(6, 2);
      riga += QLatin1Char('/');
      riga += otto.mid(4, 2);
      riga += QLatin1Char('/');
      riga += otto.left(4);
    }
    riga += b;
  };
  riga += b;
  sinistra(n.protocollo, 6);
  data(n.data_nomina);
  sinistra(n.qualifica, 2);
  data(inizio);
  data(fine);
  destra(QString::number(r.giorni_pagati), 2);
  destra(QString::number(r.giorni_ridotti), 2);
  destra(oreCU(r.ore), 5);
  sinistra(QStringView(n.cattedra).left(1), 1);
  for (const double v : {r.stipendio, r.iis, r.ivc, r.tredicesima, r.assegno_familiare, r.ferie})
    destra(Testo_Importo(v), Lun_Importo);
  destra(Testo_Importo(r.giorni_ferie), Lun_Giorni_Ferie);
  riga.chop(1);
  return riga;
}

QString Importo(const QString& riga, int k) {
  return riga.mid(Pos_Importo_1 + Passo_Importi * k, Lun_Importo).trimmed();
}

QString Con_Importo(const QString& riga, int k, const QString& valore) {
  QString nuova = riga.leftJustified(Lunghezza, QLatin1Char(' '));
  nuova.replace(Pos_Importo_1 + Passo_Importi * k, Lun_Importo,
                servizi_mese_detail::Periodo_A_Destra(valore, Lun_Importo));
  return nuova;
}

QString Giorni_Ferie(const QString& riga) {
  return riga.mid(Pos_Giorni_Ferie, Lun_Giorni_Ferie).trimmed();
}

QString Con_Giorni_Ferie(const QString& riga, const QString& valore) {
  QString nuova = riga.leftJustified(Lunghezza, QLatin1Char(' '));
  nuova.replace(Pos_Giorni_Ferie, Lun_Giorni_Ferie,
                servizi_mese_detail::Periodo_A_Destra(valore, Lun_Giorni_Ferie));
  return nuova;
}

}  // namespace Riga_Periodo

QString Inizio_Anno_Scolastico_CU(const QString& anno, const QString& mese) {
  const int a = anno.trimmed().toInt();
  const int m = mese.trimmed().toInt();
  return QString::number(m >= 9 ? a : a - 1) + QStringLiteral("0901");
}

void Legge_Assenze_Mese(Contesto_Stipendi& c, short& salta, const QString& dipendente, const QString& anno,
                        const QString& mese, const QString& giorni_mese) {
  using namespace servizi_mese_detail;
  salta = 0;
  for (int d = 1; d <= 31; ++d) c.Perc_Retr_Giorno[static_cast<size_t>(d)] = 100;
  c.Giorni_Ferie_Mese = QString(31, QLatin1Char('0'));
  const QString primo = Primo_Giorno_CU(anno, mese);
  const QString ultimo = Ultimo_Giorno_CU(anno, mese, giorni_mese.trimmed().toInt());
  // The fields read below (the first never Null), not the absence's every one.
  static const QString tutteLeAssenze = QStringLiteral(
      "SELECT a.fs_assdip_dip_id, a.fd_assdip_dt_ini, a.fd_assdip_dt_end, a.fs_assdip_tot_ass, "
      "a.fi_assdip_gg1, a.fn_assdip_perc1, a.fi_assdip_gg2, a.fn_assdip_perc2, a.fi_assdip_gg3, "
      "a.fn_assdip_perc3 FROM tb_per_assdip a WHERE a.fd_assdip_dt_ini >= ? AND "
      "a.fs_assdip_dip_id IN (SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_cat = 'N01') "
      "ORDER BY a.fs_assdip_dip_id, a.fd_assdip_dt_ini");
  static const QString sueAssenze = QStringLiteral(
      "SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND fd_assdip_dt_ini >= ? "
      "ORDER BY fd_assdip_dt_ini");
  try {
    const QVariant dal = Data_Da_Otto_CU(Inizio_Anno_Scolastico_CU(anno, mese));
    std::optional<platform::db::Recordset> dei_caricati = assenzeDeiCaricatiCU(c.ambiente, dipendente, dal);
    platform::db::Recordset rs = dei_caricati ? std::move(*dei_caricati)
                                              : righeDelSupplente(c.ambiente, tutteLeAssenze, sueAssenze,
                                                                  QStringLiteral("tb_per_assdip"),
                                                                  "fs_assdip_dip_id", dipendente, dal);
    Posti_Della_Corsa_CU propri;
    platform::db::Posti_Campi<9>& posti = postiCU(c.ambiente, propri).assenze;
    posti.trova(rs);
    const auto campo = [&rs, &posti](std::size_t i) -> const QVariant& { return posti.valore(rs, i); };
    for (; !rs.eof(); rs.moveNext()) {
      QString inizio = Data_Otto_Cifre_CU(campo(0));
      QString fine = Data_Otto_Cifre_CU(campo(1));
      // An absence without its last day cannot be placed: it is passed over.
      if (inizio.isEmpty() || fine.isEmpty()) continue;
      if (fine < primo || inizio > ultimo) continue;
      if (fine > ultimo) fine = ultimo;
      if (inizio < primo) inizio = primo;
      // Band limits: a missing length stops the bands that follow it.
      std::optional<int> limiti[3];
      std::optional<int> somma = 0;
      for (int k = 0; k < 3; ++k) {
        const std::optional<int> g = Intero_Facoltativo(campo(std::size_t(3 + 2 * k)));
        somma = (somma && g) ? std::optional<int>(*somma + *g) : std::nullopt;
        limiti[k] = somma;
      }
      const QString totale = platform::text::valueToText(campo(2));
      bool ferie = false;
      for (const QString& codice : c.parametri.Contatori_Ferie)
        if (!codice.isEmpty() && codice == totale) ferie = true;
      const int da = inizio.mid(6, 2).toInt();
      const int a = fine.mid(6, 2).toInt();
      for (int d = da, k = 1; d <= a && d <= 31; ++d, ++k) {
        for (int banda = 0; banda < 3; ++banda) {
          if (!limiti[banda] || k > *limiti[banda]) continue;
          const QVariant& perc = campo(std::size_t(4 + 2 * banda));
          if (perc.isValid() && !perc.isNull()) c.Perc_Retr_Giorno[static_cast<size_t>(d)] = perc.toDouble();
          break;
        }
        if (ferie) c.Giorni_Ferie_Mese[d - 1] = QLatin1Char('1');
      }
    }
  } catch (const platform::Errore& e) {
    c.ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Legge_Assenze_Mese") +
                                     shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') +
                                     e.descrizione(),
                                 platform::mb::Critical);
  } catch (const std::exception& e) {
    c.ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Legge_Assenze_Mese") +
                                     shell::ACapo + shell::Str(shell::Errore_Interno) + QLatin1Char('-') +
                                     QString::fromUtf8(e.what()),
                                 platform::mb::Critical);
  }
}

short Filtra_Servizi_Per_Data(const QString& decorrenza, const QString& termine, const QString& anno,
                              const QString& mese, int giorni_mese, QString& inizio, QString& fine) {
  using namespace servizi_mese_detail;
  const QString primo = Primo_Giorno_CU(anno, mese);
  const QString ultimo = Ultimo_Giorno_CU(anno, mese, giorni_mese);
  fine = termine.isEmpty() ? ultimo : termine;
  inizio = decorrenza;
  if (inizio.isEmpty() || inizio > ultimo || fine < primo) return 1;
  if (fine > ultimo) fine = ultimo;
  if (inizio < primo) inizio = primo;
  return 0;
}

int Correzione_Giorni(QString& coperti, const QString& inizio, const QString& fine, int anno, int mese) {
  using namespace servizi_mese_detail;
  const QDate da = Data_Da_Otto_CU(inizio);
  const QDate a = Data_Da_Otto_CU(fine);
  const qint64 lunghezza = (da.isValid() && a.isValid()) ? da.daysTo(a) + 1 : 0;
  if (coperti.size() < 31) coperti = coperti.leftJustified(31, QLatin1Char('0'), true);
  const int primo = inizio.mid(6, 2).toInt();
  const int ultimo = fine.mid(6, 2).toInt();
  for (int d = std::max(1, primo); d <= std::min(31, ultimo); ++d) coperti[d - 1] = QLatin1Char('1');
  const auto c = coperti.left(31).count(QLatin1Char('1'));
  if (c > 30 && (ultimo == 31 || lunghezza > 30)) return 1;
  if (mese == 2) {
    const int febbraio = Giorni_Del_Mese_CU(anno, 2);
    if (c == febbraio) return febbraio - 30;
  }
  return 0;
}

const std::vector<QVariantList>& Supplenti_Da_Caricare_CU(platform::Ambiente& ambiente,
                                                          const QStringList& codici) {
  static const std::vector<QVariantList> nessuno;
  Supplenti_Della_Corsa_CU* caricati = output::memo_letture(ambiente).dellaCorsa<Supplenti_Della_Corsa_CU>();
  if (caricati == nullptr) return nessuno;
  *caricati = Supplenti_Della_Corsa_CU{};
  for (const QString& codice : codici) {
    if (caricati->parte.contains(codice)) continue;
    if (caricati->parti.empty() || caricati->parti.back().size() == Codici_Per_Lettura_CU)
      caricati->parti.emplace_back();
    caricati->parti.back() << codice;
    caricati->parte.insert(codice, int(caricati->parti.size()) - 1);
  }
  caricati->assenze.resize(caricati->parti.size());
  return caricati->parti;
}

const QString& Sql_Servizi_Supplenti_CU(const platform::db::Connessione& db) {
  // Only the fields the month's periods read, of the appointment's seventy: each row is read into
  // the run's memory whole. The first after the key is never Null (see output::Righe_Per_Chiave).
  static const QString servizi = QStringLiteral(
      "SELECT s.fs_scol_dip_id, s.fs_scol_prog, s.fd_scol_dec_eco, s.fd_scol_end, s.fs_scol_pag, "
      "s.fs_scol_ord_sc, s.fs_scol_liv, s.fn_scol_ore_cont, s.fs_scol_catted, s.fs_scol_prot_cont, "
      "s.fd_scol_dt_prov FROM tb_per_scol s WHERE s.fs_scol_cat = 'N01' AND s.fd_scol_dec_eco >= ? ");
  static const QString sql = servizi + QStringLiteral("ORDER BY s.fs_scol_dip_id, s.fd_scol_ini");
  // On SQLite the key's order would walk the whole key index with a seek into the table for each
  // appointment; the unary plus (which keeps the column's collation) leaves the index out: one scan
  // of the table and a sort of the rows it keeps. The same order: the appointment's number, the
  // key's second part, settles the rows of a teacher that start on the same day, as the index's
  // order left them.
  static const QString sqlite =
      servizi + QStringLiteral("ORDER BY +s.fs_scol_dip_id, s.fd_scol_ini, s.fs_scol_prog");
  return db.isSqliteEngine() ? sqlite : sql;
}

void Legge_Servizi_Mese(Contesto_Stipendi& c, short& salta, const QString& dipendente, const QString& anno,
                        const QString& mese, int giorni_mese, QStringList& righe, bool& senza_qualifica) {
  using namespace servizi_mese_detail;
  salta = 1;
  righe = QStringList{QString()};
  QString coperti(31, QLatin1Char('0'));
  int indice = 0;
  try {
    platform::db::Recordset ser = righeDelSupplente(
        c.ambiente, Sql_Servizi_Supplenti_CU(c.ambiente.connessione()),
        QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fs_scol_cat = 'N01' AND "
                       "fd_scol_dec_eco >= ? ORDER BY fd_scol_ini"),
        QStringLiteral("tb_per_scol"), "fs_scol_dip_id", dipendente,
        Data_Da_Otto_CU(Inizio_Anno_Scolastico_CU(anno, mese)));
    Posti_Della_Corsa_CU propri;
    platform::db::Posti_Campi<9>& posti = postiCU(c.ambiente, propri).servizi;
    posti.trova(ser);
    const auto campo = [&ser, &posti](std::size_t i) -> const QVariant& { return posti.valore(ser, i); };
    const auto testo = [&campo](std::size_t i) { return platform::text::valueToText(campo(i)); };
    for (; !ser.eof(); ser.moveNext()) {
      // A missing paying body, like another body's, is not paid by the school.
      const QVariant& pagante = campo(0);
      if (!pagante.isValid() || pagante.isNull() || !platform::text::valueToText(pagante).trimmed().isEmpty())
        continue;
      QString inizio;
      QString fine;
      if (Filtra_Servizi_Per_Data(Data_Otto_Cifre_CU(campo(1)), Data_Otto_Cifre_CU(campo(2)), anno, mese,
                                  giorni_mese, inizio, fine) != 0)
        continue;
      salta = 0;
      ++indice;
      // Elabora_il_Servizio
      try {
        Periodo_Servizio p;
        p.dipendente = dipendente;
        p.inizio = inizio;
        p.fine = fine;
        p.correzione_giorni =
            Correzione_Giorni(coperti, inizio, fine, anno.trimmed().toInt(), mese.trimmed().toInt());
        p.ordine_scuola = testo(3);
        p.qualifica = testo(4);
        p.ore_contratto = testo(5);
        p.ore_contratto.replace(QLatin1Char(','), QLatin1Char('.'));
        p.cattedra = testo(6);
        const Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(c, p);
        if (r.senza_ore_riferimento) senza_qualifica = true;
        if (r.senza_ore_riferimento || shell::Arrotonda_Due_Decimali(r.stipendio) <= 0 ||
            shell::Arrotonda_Due_Decimali(r.iis) <= 0) {
          --indice;
          continue;
        }
        Riga_Periodo::Nomina n;
        n.protocollo = testo(7);
        n.data_nomina = Data_Otto_Cifre_CU(campo(8));
        n.qualifica = p.qualifica;
        n.cattedra = p.cattedra;
        // The table has no fixed size: a month of many periods keeps them all.
        while (righe.size() <= indice) righe << QString();
        righe[indice] = Riga_Periodo::Componi(n, inizio, fine, r);
      } catch (const std::exception& e) {
        --indice;
        shell::Mostra_Errore_Sub(c.ambiente, QStringLiteral("Elabora_il_Servizio"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(c.ambiente, QStringLiteral("Legge_Servizi_Mese"), e);
  }
  while (righe.size() > indice + 1) righe.removeLast();
  righe[0] = QLatin1Char(' ') + QString::number(indice);
}

}  // namespace payroll::cedolino_unico
