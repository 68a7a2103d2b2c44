#include "returns/monthly/periodi_tfr.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/monthly/righe_del_mese.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <optional>

namespace returns::monthly {

namespace {

QDate comeDataTfr(const QString& ggmmaaaa) {
  // The dates of the details are written "dd/mm/yyyy": read at once; anything else by the format.
  const auto cifre = [&ggmmaaaa](int da, int quante) {
    int n = 0;
    for (int i = da; i < da + quante; ++i) {
      const char16_t c = ggmmaaaa[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      n = n * 10 + (c - u'0');
    }
    return n;
  };
  if (ggmmaaaa.size() == 10 && ggmmaaaa[2] == QLatin1Char('/') && ggmmaaaa[5] == QLatin1Char('/')) {
    const int giorno = cifre(0, 2);
    const int mese = cifre(3, 2);
    const int anno = cifre(6, 4);
    if (giorno >= 0 && mese >= 0 && anno >= 1) return QDate(anno, mese, giorno);
  }
  return QDate::fromString(ggmmaaaa, QStringLiteral("dd/MM/yyyy"));
}

// A number as decimal text with a point and no blanks, with "0000" in front, its last five
// characters (18 gives 00018, 18.5 gives 018.5).
QString ore(const QVariant& valore) {
  if (valore.isNull()) return QStringLiteral("00000");
  QString t = QString::number(valore.toDouble(), 'f', 2);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
    t.chop(1);
  return (QStringLiteral("0000") + t).right(5);
}

QString giorni(long long n) {
  return (QStringLiteral("0") + QString::number(n)).right(2);
}

template <class Riga>
double paga(const Riga& rs) {
  double somma = 0;
  for (const char* c : {"fdc_triv_sti", "fdc_triv_iis", "fdc_triv_t_sti", "fdc_triv_t_iis"})
    somma += rs.value(c).toDouble();
  return somma;
}

// The columns a TFR detail is read with, in this order.
constexpr std::array<const char*, 13> kColonne_Tfr{
    "fd_triv_ini",    "fd_triv_end",    "fi_triv_gg",    "fdc_triv_ore",   "fdc_triv_sore",
    "fs_triv_liv_id", "fs_triv_inter",  "fs_triv_ass",   "fs_triv_ASS_WA", "fdc_triv_sti",
    "fdc_triv_iis",   "fdc_triv_t_sti", "fdc_triv_t_iis"};

// A TFR detail of the month as the run's index keeps it: outside the DMA a period takes only its
// dates (the first two columns).
constexpr std::size_t kDate_Tfr = 2;
struct Dettaglio_Tfr {
  std::array<QVariant, kDate_Tfr> valori;
  // The dates as written ("dd/mm/yyyy"), made at the month's read; none where the value is not a
  // date, whose fault the period's own reading then tells.
  std::array<std::optional<QString>, kDate_Tfr> date;
  QVariant value(const char* colonna) const {
    for (std::size_t i = 0; i < kDate_Tfr; ++i)
      if (qstrcmp(kColonne_Tfr[i], colonna) == 0) return valori[i];
    throw platform::Errore(platform::codici::ElementoNonTrovato);
  }
  QString text(const char* colonna) const { return platform::text::valueToText(value(colonna)); }
};

// Whether the details table has every column an employee's own read takes, asked once per run: the
// month's read takes only the dates, and a table without one of the others must still leave each
// employee to his own read, which tells it missing.
struct Colonne_Tfr_Della_Corsa {
  std::optional<bool> presenti;
};

// The dates of the month's details as text: the details of a month mostly share theirs, and the
// text of the date of the row before is taken again, not made anew.
class Date_Tfr {
 public:
  std::optional<QString> testo(const QVariant& valore) {
    if (ultimo_ && stessaData(valore, *ultimo_)) return ultimoTesto_;
    ultimo_ = valore;
    try {
      ultimoTesto_ = shell::Data_Da_Valore(valore);
    } catch (const std::exception&) {
      ultimoTesto_.reset();
    }
    return ultimoTesto_;
  }

 private:
  // Values of the same kind whose text is the same: the same day (a timestamp is written by its
  // day alone), or the same text.
  static bool stessaData(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId() || a.isNull() || b.isNull()) return false;
    switch (a.typeId()) {
      case QMetaType::QDate:
        return *static_cast<const QDate*>(a.constData()) == *static_cast<const QDate*>(b.constData());
      case QMetaType::QDateTime:
        return static_cast<const QDateTime*>(a.constData())->date() ==
               static_cast<const QDateTime*>(b.constData())->date();
      case QMetaType::QString:
        return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
      default: return false;
    }
  }
  std::optional<QVariant> ultimo_;
  std::optional<QString> ultimoTesto_;
};

// A detail's date as written: from the month's read when it made it, else from its value.
QString dataTfr(const Dettaglio_Tfr& d, std::size_t i, const char* colonna) {
  if (d.date[i]) return *d.date[i];
  return shell::Data_Da_Valore(d.value(colonna));
}
template <class Riga>
QString dataTfr(const Riga& rs, std::size_t, const char* colonna) {
  return shell::Data_Da_Valore(rs.value(colonna));
}

// The detail's own recordset, its columns named as the index's details name them.
struct Colonne_Tfr {
  const platform::db::Recordset& rs;
  QVariant value(const char* colonna) const { return rs.value(QString::fromLatin1(colonna)); }
  QString text(const char* colonna) const { return rs.text(QString::fromLatin1(colonna)); }
};

QString colonneTfr() {
  QString colonne;
  for (const char* c : kColonne_Tfr)
    colonne += (colonne.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(c);
  return colonne;
}

}  // namespace

QString Codice_Servizio_Tfr(const QString& assenzaPersonale, const QString& assenzaStipendi) {
  if (assenzaPersonale == QLatin1String("ASTFPP1") && assenzaStipendi == QLatin1String("0008"))
    return QStringLiteral("09");
  if (assenzaPersonale == QLatin1String("ASTFMB1") && assenzaStipendi == QLatin1String("0006"))
    return QStringLiteral("14");
  if (assenzaPersonale == QLatin1String("ASTFMB2") && assenzaStipendi == QLatin1String("0006"))
    return QStringLiteral("10");
  return QStringLiteral("04");
}

void Leggi_Dettagli_TFR(platform::Ambiente& ambiente, const Scelte_Periodi_Tfr& scelte, int& Salta,
                        QStringList& Serv, QList<double>& Serv_Ret, const QString& cod_dip) {
  Salta = 0;
  const bool dma = scelte.Tipo_Lavoro == 2;
  const QString nome = QStringLiteral("Leggi_Dettagli_TFR");
  qsizetype periodo = -1;  // the element of Serv of the period being built by this call
  bool prima = true;
  // One detail, in the order of fd_triv_ini and fi_triv_id.
  const auto dettaglio = [&](const auto& rs) {
    try {
      const QString inizio = dataTfr(rs, 0, "fd_triv_ini");
      const QString fine = dataTfr(rs, 1, "fd_triv_end");
      // What only the DMA's periods hold.
      QString assenza;
      QString codice;
      QVariant oreServizio;
      QString livello;
      QString inter;
      long long gg = 0;
      if (dma) {
        assenza = rs.text("fs_triv_ass").trimmed();
        codice = Codice_Servizio_Tfr(rs.text("fs_triv_ASS_WA").trimmed(), assenza);
        oreServizio = rs.value("fdc_triv_ore");
        livello = rs.text("fs_triv_liv_id");
        inter = (rs.text("fs_triv_inter") + QLatin1Char(' ')).left(1);
        gg = rs.value("fi_triv_gg").toLongLong();
      }
      if (!prima) {
        if (dma && assenza == QLatin1String("9999")) return;
        QString& riga = Serv[periodo];
        const QDate dopo = comeDataTfr(riga.mid(10, 10)).addDays(1);
        bool unisce = dopo.isValid() && comeDataTfr(inizio) == dopo;
        if (dma && unisce)
          unisce = ore(oreServizio).toDouble() == riga.mid(22, 5).toDouble() &&
                   livello.trimmed() == riga.mid(32, 4).trimmed() && codice == riga.mid(37, 2);
        if (unisce) {
          riga.replace(10, 10, fine);
          if (dma) {
            riga.replace(20, 2, giorni(riga.mid(20, 2).toLongLong() + gg));
            riga.replace(36, 1, inter);
            Serv_Ret[periodo] += paga(rs);
          }
          return;
        }
      }
      prima = false;
      QString riga = inizio + fine;
      if (dma) {
        riga += giorni(gg) + ore(oreServizio) + ore(rs.value("fdc_triv_sore")) +
                (livello + QStringLiteral("    ")).left(4) + inter + codice;
      }
      Serv << riga;
      while (Serv_Ret.size() < Serv.size()) Serv_Ret << 0.0;
      periodo = Serv.size() - 1;
      if (dma) Serv_Ret[periodo] += paga(rs);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  };
  // Outside the DMA, inside a run: the employee's details from the run's one read of the month.
  Colonne_Tfr_Della_Corsa* colonne =
      dma || ambiente.connessione().backend() != platform::db::Backend::Sqlite
          ? nullptr
          : output::memo_letture(ambiente).dellaCorsa<Colonne_Tfr_Della_Corsa>();
  if (colonne && !colonne->presenti) {
    try {
      ambiente.connessione().query(QStringLiteral("SELECT ") + colonneTfr() +
                                   QStringLiteral(" FROM tb_sti_tfr_triv WHERE 1 = 0"));
      colonne->presenti = true;
    } catch (const std::exception&) {
      colonne->presenti = false;
    }
  }
  if (colonne && *colonne->presenti) {
    using Gruppi = Gruppi_Del_Mese<Dettaglio_Tfr>;
    // Asked for every employee: the two texts are made once.
    const auto testo = [](bool soloStipendi) {
      return QStringLiteral("SELECT fs_triv_cnl_idk, fd_triv_ini, fd_triv_end") +
             QStringLiteral(" FROM tb_sti_tfr_triv WHERE fs_triv_annok = ? AND fs_triv_mesek = ?") +
             (soloStipendi ? QStringLiteral(" AND fs_triv_liq = '0001' AND fs_triv_row_i = 'R'")
                           : QString()) +
             QStringLiteral(" ORDER BY fs_triv_cnl_idk, fd_triv_ini, fi_triv_id");
    };
    static const QString tutte = testo(false);
    static const QString stipendi = testo(true);
    std::array<Date_Tfr, kDate_Tfr> date;
    const Gruppi* mese = Righe_Del_Mese<Dettaglio_Tfr>::Della_Corsa(
        ambiente, scelte.Serv_Utente ? tutte : stipendi, {scelte.Anno_Ril, scelte.Mese_Ril},
        [&date](const platform::db::Recordset& rs, Gruppi& gruppi) {
          Dettaglio_Tfr d;
          for (std::size_t i = 0; i < d.valori.size(); ++i) {
            d.valori[i] = rs.valueAt(int(i) + 1);
            d.date[i] = date[i].testo(d.valori[i]);
          }
          gruppi.aggiungiDi({rs.valueAt(0)}, std::move(d));
        });
    if (const std::vector<Dettaglio_Tfr>* righe = mese ? mese->gruppo(Gruppi::Chiave({cod_dip})) : nullptr) {
      if (righe->empty()) {
        Salta = 1;
        return;
      }
      for (const Dettaglio_Tfr& d : *righe) dettaglio(d);
      return;
    }
  }
  // The employee's own read: outside a run, in a DMA run, or when the month's read cannot answer.
  QString sql = QStringLiteral(
      "SELECT fd_triv_ini, fd_triv_end, fi_triv_gg, fdc_triv_ore, fdc_triv_sore, fs_triv_liv_id, "
      "fs_triv_inter, "
      "fs_triv_ass, fs_triv_ASS_WA, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis "
      "FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND fs_triv_annok = ? AND fs_triv_mesek = ?");
  QVariantList parametri;
  if (dma) {
    parametri = {scelte.Dip_Riga, scelte.Anno_Riga, scelte.Mese_Riga};
    if (!scelte.Serv_Utente) {
      sql += QStringLiteral(" AND fs_triv_strl = ? AND fs_triv_row_i = 'R'");
      parametri << scelte.Strl_Riga;
    }
  } else {
    parametri = {cod_dip, scelte.Anno_Ril, scelte.Mese_Ril};
    if (!scelte.Serv_Utente) sql += QStringLiteral(" AND fs_triv_liq = '0001' AND fs_triv_row_i = 'R'");
  }
  sql += QStringLiteral(" ORDER BY fd_triv_ini, fi_triv_id");
  try {
    platform::db::Recordset rs = ambiente.connessione().query(sql, parametri);
    if (rs.eof()) {
      Salta = 1;
      return;
    }
    for (; !rs.eof(); rs.moveNext()) dettaglio(Colonne_Tfr{rs});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
}

void Filtra_X_Data(int& Salta, const QString& Dt_InS, const QString& Dt_FiS, QString& Dt_In, QString& Dt_Fi) {
  Salta = 0;
  const QString a = shell::RovesciaData(Dt_InS);
  const QString b = shell::RovesciaData(Dt_FiS);
  const QString c = shell::RovesciaData(Dt_In);
  const QString d = shell::RovesciaData(Dt_Fi);
  if (d < a || c > b) {
    Salta = 1;
    return;
  }
  QString primo;
  QString ultimo;
  if (c < a && d >= b) {
    primo = a;
    ultimo = b;
  } else if (c <= a && d < b) {
    primo = a;
    ultimo = d;
  } else if (c >= a && d >= b) {
    primo = c;
    ultimo = b;
  } else if (c > a && d < b) {
    primo = c;
    ultimo = d;
  }
  if (primo.isEmpty() && ultimo.isEmpty()) {
    Salta = 1;
    return;
  }
  Dt_In = shell::RaddrizzaData(primo);
  Dt_Fi = shell::RaddrizzaData(ultimo);
}

namespace {

// An absence as the run's index keeps it.
struct Assenza_Dip {
  QVariant inizio;
  QVariant fine;
  QVariant tipo;
};

// How many times the run has asked for absences: the first employee reads his own.
struct Richieste_Assenze {
  int volte = 0;
};

// The absences of `Dipendente` from the run's one read of the whole table, from the run's second
// call on; nothing for the first, outside a run, elsewhere than on SQLite, when the read fails or
// when the employee's code is spelled in another case among the rows: then his own query says it.
const std::vector<Assenza_Dip>* assenzeDellaCorsa(platform::Ambiente& ambiente, const QString& Dipendente) {
  Richieste_Assenze* richieste = output::memo_letture(ambiente).dellaCorsa<Richieste_Assenze>();
  if (richieste == nullptr || richieste->volte++ == 0) return nullptr;
  using Gruppi = Gruppi_Del_Mese<Assenza_Dip>;
  const Gruppi* tutte = Righe_Del_Mese<Assenza_Dip>::Della_Corsa(
      ambiente,
      QStringLiteral("SELECT fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_tot_ass FROM "
                     "tb_per_assdip WHERE fs_assdip_dip_id IS NOT NULL ORDER BY fs_assdip_dip_id"),
      {}, [](const platform::db::Recordset& rs, Gruppi& gruppi) {
        gruppi.aggiungiDi({rs.value(0)}, Assenza_Dip{rs.value(1), rs.value(2), rs.value(3)});
      });
  return tutte ? tutte->gruppo(Gruppi::Chiave({Dipendente})) : nullptr;
}

}  // namespace

void Tratta_Assenze_Dip(platform::Ambiente& ambiente, const QString& Dipendente, const QString& Dt_InSer,
                        const QString& Dt_FiSer, QString& Calendario_Dip) {
  const auto segna = [&](const QVariant& da, const QVariant& a, const auto& tipoAssenza) {
    try {
      if (da.isNull() || a.isNull()) return;
      QString inizio = shell::Data_Da_Valore(da);
      QString fine = shell::Data_Da_Valore(a);
      int salta = 0;
      Filtra_X_Data(salta, Dt_InSer, Dt_FiSer, inizio, fine);
      if (salta == 1) return;
      const QString tipo = tipoAssenza().trimmed();
      if (tipo == QLatin1String("RFS") || tipo == QLatin1String("CO") || tipo == QLatin1String("COAP") ||
          tipo == QLatin1String("CRCO"))
        return;
      for (int g = inizio.left(2).toInt(); g <= fine.left(2).toInt(); ++g)
        if (g >= 1 && g <= Calendario_Dip.size() && Calendario_Dip[g - 1] == QLatin1Char('S'))
          Calendario_Dip[g - 1] = QLatin1Char('A');
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Tratta_Assenze_Dip"), e);
    }
  };
  // Inside a run the employees' absences come from one read: a query per period read them all again.
  if (const std::vector<Assenza_Dip>* assenze = assenzeDellaCorsa(ambiente, Dipendente)) {
    for (const Assenza_Dip& r : *assenze)
      segna(r.inizio, r.fine, [&r] { return platform::text::valueToText(r.tipo); });
    return;
  }
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_tot_ass FROM tb_per_assdip "
                       "WHERE fs_assdip_dip_id = ?"),
        {Dipendente});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        segna(rs.value(QStringLiteral("fd_assdip_dt_ini")), rs.value(QStringLiteral("fd_assdip_dt_end")),
              [&rs] { return rs.text(QStringLiteral("fs_assdip_tot_ass")); });
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Tratta_Assenze_Dip"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Tratta_Assenze_Dip"), e);
  }
}

}  // namespace returns::monthly
