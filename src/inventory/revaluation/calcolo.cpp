/*
 * Works out the new value of one asset and supplies the inputs for it: the coefficient tables, the
 * amortisation rates and the historical value and date. Only Leggi_Tab_Rivalutazioni reads the
 * database; Calcola_Rivalutazione works purely on the choices, the asset and the table map it is
 * given. It compares dates as yyyymmdd texts, where text order is day order, while the historical
 * date is produced as dd/mm/yyyy. Amounts may be absent, and an outcome counts only when
 * `valutato` is set.
 */
#include "inventory/revaluation/calcolo.h"

#include "inventory/liste_inventario.h"
#include "inventory/riv_brondal.h"
#include "inventory/valori.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/numeri.h"

#include <cmath>

namespace inventory::revaluation {

namespace {

// "20240131" gives 2024; a text whose first four characters are no number gives 0.
int annoDiCompatta(const QString& data) {
  return data.left(4).toInt();
}

}  // namespace

Coeff_Riv Leggi_Tab_Rivalutazioni(platform::Ambiente& ambiente, const QString& scuola) {
  Coeff_Riv tabelle;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_mag_tbriv WHERE fs_tbriv_sc = ? ORDER BY fi_tbriv_id"), {scuola});
    for (; !rs.eof(); rs.moveNext()) {
      // The number is the key of the map, so a row without one has no place in it.
      if (rs.isNull(QStringLiteral("fi_tbriv_id"))) continue;
      Tabella_Riv t;
      t.numero = rs.value(QStringLiteral("fi_tbriv_id")).toInt();
      t.descrizione = rs.text(QStringLiteral("fs_tbriv_desc"));
      for (int y = 1; y <= 30; ++y) {
        const QVariant v = rs.value(QStringLiteral("fn_tbriv_ca%1").arg(y));
        if (!v.isNull()) t.valori[std::size_t(y)] = v.toDouble();
      }
      const char* const altri[] = {"fn_tbriv_min", "fn_tbriv_max", "fn_tbriv_arrot"};
      for (int k = 0; k < 3; ++k) {
        const QVariant v = rs.value(QString::fromLatin1(altri[k]));
        if (!v.isNull()) t.valori[std::size_t(31 + k)] = v.toDouble();
      }
      // Stored only once the whole row is read: a failure halfway leaves no partial table behind.
      // A repeated number replaces the earlier table.
      tabelle[t.numero] = t;
    }
  } catch (const std::exception& e) {
    inventory::Mostra_Errore_Ripresa(ambiente, QStringLiteral("Leggi_Tab_Rivalutazioni"), e);
  }
  return tabelle;
}

QString Voce_Tabella(const Tabella_Riv& tabella) {
  return QString::number(tabella.numero) + QStringLiteral("-") + tabella.descrizione;
}

const QStringList& Classi_Ammortamento() {
  static const QStringList classi = [] {
    const char* const testi[] = {"20% - Mezzi di trasporto stradali leggeri",
                                 "10% - Mezzi di trasporto stradali pesanti",
                                 "10% - Automezzi ad uso specifico",
                                 "05% - Mezzi di trasporto aerei",
                                 "05% - Mezzi di trasporto marittimi",
                                 "20% - Macchine per ufficio",
                                 "10% - Mobili e arredi per ufficio",
                                 "10% - Mobili e arredi per alloggi e pert.",
                                 "10% - Mobili e arredi per locali ad uso specifico",
                                 "05% - Impianti e attrezzature",
                                 "25% - Hardware",
                                 "20% - Equipaggiamento e vestiario",
                                 "02% - Opere artistiche",
                                 "05% - Materiale Bibliografico",
                                 "20% - Strumenti musicali",
                                 "20% - Animali",
                                 "20% - Opere dell'ingegno (Software)"};
    QStringList l;
    // Pads to 41 characters and cuts nothing, so longer entries stay whole.
    for (const char* t : testi) l << QString::fromUtf8(t).leftJustified(41);
    return l;
  }();
  return classi;
}

double Aliquota_Classe(const QString& voce) {
  // "05% - Impianti e attrezzature" gives 5. A blank entry gives 0, a rate that leaves the value
  // unchanged under amortisation.
  return voce.left(2).toInt();
}

Dati_Storici Leggi_Dati_Storici(const QVariant& descrizione, const QVariant& importo, const QVariant& iva,
                                const QVariant& dataCarico, const QVariant& annoCarico) {
  Dati_Storici d;
  const QString desc = descrizione.isNull() ? QString() : descrizione.toString();
  if (!descrizione.isNull() && desc.contains(QLatin1String("Data")) &&
      desc.contains(QLatin1String("Valore"))) {
    // The offsets skip the word and the one character after it. "Valore:1549,37.
    // Data:15/03/1998-..." gives "1549,37", ended by the first full stop, and "15/03/1998", the
    // ten characters after "Data:".
    QString v = desc.mid(desc.indexOf(QLatin1String("Valore")) + 7);
    const qsizetype punto = v.indexOf(QLatin1Char('.'));
    if (punto >= 0) v = v.left(punto);
    if (v.endsWith(QLatin1Char(','))) v.chop(1);
    QString data = desc.mid(desc.indexOf(QLatin1String("Data")) + 5).left(10);
    const QString anno = annoCarico.isNull() ? QString() : annoCarico.toString();
    // A short date is completed from "01/01/" and the load year, starting at the position where it
    // stops: "15/03/" with 1998 gives "15/03/1998", and an empty one gives "01/01/1998".
    if (data.size() < 10 && !anno.trimmed().isEmpty())
      data += (QStringLiteral("01/01/") + anno).mid(data.size());
    d.data = data;
    d.valore = Numero_Riv_Brondal(v);
    d.Gia_Riv = 1;
  } else {
    double valore = importo.isNull() ? 0 : importo.toDouble();
    const double aliquota = iva.isNull() ? 0 : iva.toDouble();
    // An amount of 100 with a rate of 22 becomes 122.
    if (aliquota != 0) valore += valore * aliquota / 100;
    d.valore = valore;
    d.data = dataCarico.isNull() ? QString() : shell::Data_Da_Valore(dataCarico);
  }
  // A date that names no day cannot be placed before or after the lire: nothing to value.
  if (!platform::text::parseDate(d.data)) d.valore.reset();
  // This runs after the date test, so only a readable date decides the currency. The small
  // addition offsets binary error before the cut: a quotient held as 12.3499999999999 counts as
  // 1235 cents, not 1234.
  if (d.valore && inventory::Importo_In_Lire(d.data))
    d.valore = std::floor(*d.valore / inventory::Lire_Per_Euro * 100 + 1e-9) / 100;
  return d;
}

double Arrotonda_Euro(double valore) {
  // Written as a negation so that a NaN is also returned untouched.
  if (!(valore > 0)) return valore;
  // The decision is made on the decimal text, whose separator is a comma. 10,5 is padded to "50"
  // and gives 11; without the padding it would read as 5 and round down. 10,499 is cut to "49" and
  // gives 10.
  const QString testo = platform::text::valueToText(valore);
  const qsizetype virgola = testo.indexOf(QLatin1Char(','));
  if (virgola < 0) return valore;
  const double intero = testo.left(virgola).toDouble();
  // The fraction cut to two decimals: its first two digits.
  const int centesimi = (testo.mid(virgola + 1) + QStringLiteral("00")).left(2).toInt();
  return centesimi > 49 ? intero + 1 : intero;
}

Esito_Rivalutazione Calcola_Rivalutazione(const Scelte_Rivalutazione& scelte,
                                          const Bene_Da_Rivalutare& bene) {
  Esito_Rivalutazione e;
  QString inizio = shell::RovesciaData(bene.Dat_Partenza);
  if (scelte.Dec_conv_dal) {
    const QString predefinita = shell::RovesciaData(scelte.Dt_Rif_Default);
    // The start is moved forward to the default date, never back, and the note records that it was
    // moved.
    if (inizio < predefinita) {
      inizio = predefinita;
      e.nota = QStringLiteral("Data Inizio Conv.") + scelte.Dt_Rif_Default + QStringLiteral(".");
    }
  }
  // Counts calendar years with both ends included, whatever the day and month: from 20080101 to
  // 20231231 is 16.
  int anni = annoDiCompatta(scelte.Dt_Rif_Rinnovo) - annoDiCompatta(inizio) + 1;
  double valore = bene.Val_partenza;
  const bool stessoAnno = annoDiCompatta(bene.Dt_Carico) == annoDiCompatta(scelte.Dt_Rif_Rinnovo);
  // An asset loaded in the renewal year has no years to count. Amortisation still charges one year
  // if the start precedes Dt_Rif_No_Rinnovo; otherwise it returns at once with type "N" and the
  // starting value, passing by the minimum and the rounding.
  if (stessoAnno) {
    anni = 0;
    if (scelte.metodo == Metodo_Riv::Ammortamento) {
      if (inizio < scelte.Dt_Rif_No_Rinnovo) {
        anni = 1;
      } else {
        e.valutato = true;
        e.Tp_Riv = QStringLiteral("N");
        e.valore = bene.Val_partenza;
        return e;
      }
    }
  }
  double fattore = 0;
  switch (scelte.metodo) {
    case Metodo_Riv::Coefficienti: {
      e.Tp_Riv = QStringLiteral("C");
      // With no years the starting value stands and no table is needed.
      if (anni == 0) break;
      // A table chosen on the window overrides the asset's own. A Null number converts to 0 and is
      // turned away below as having no table.
      const int numero = scelte.tabellaScelta > 0 ? scelte.tabellaScelta : bene.fi_inv_tbriv_id.toInt();
      // The limit of 30 also keeps the index away from slots 31 to 33, which hold no yearly
      // coefficients.
      if (scelte.tabelle == nullptr || anni < 1 || anni > 30) return e;
      const auto t = scelte.tabelle->find(numero);
      if (numero < 1 || t == scelte.tabelle->end()) return e;
      fattore = t->second.valori[std::size_t(anni)];
      valore = bene.Val_partenza * fattore;
      break;
    }
    case Metodo_Riv::Ammortamento:
      e.Tp_Riv = QStringLiteral("A");
      if (anni < 1) return e;
      // A rate of 5 over 16 years gives 80, so 1000 becomes 200. A rate of 20 gives 320 and a
      // result of -2200, which the steps below raise to the minimum or to 0.
      fattore = scelte.aliquota * anni;
      valore = bene.Val_partenza - bene.Val_partenza * fattore / 100;
      break;
    case Metodo_Riv::Stima:
      e.Tp_Riv = QStringLiteral("S");
      anni = 0;
      valore = bene.stima;
      break;
  }
  const std::optional<double> minimo = Numero_Riv_Brondal(scelte.Val_Min);
  // The minimum can only raise a value, and comes before the rounding, so it is rounded too. A
  // text of "0" or one that is no number sets no minimum.
  if (scelte.Val_Minimo && scelte.metodo != Metodo_Riv::Stima) {
    if (minimo && scelte.Val_Min.trimmed() != QLatin1String("0") && *minimo > valore) valore = *minimo;
  } else if (valore < 0) {
    valore = 0;
  }
  if (scelte.Arr_Euro) valore = Arrotonda_Euro(valore);
  // Still needed after the branch above: a negative value passes through it when the minimum is
  // switched on but unusable.
  if (valore <= 0) valore = 0;
  // The earlier bare returns leave this false although Tp_Riv and the note may already be filled,
  // so callers must test it first.
  e.valutato = true;
  e.valore = valore;
  e.anni = anni;
  e.fattore = fattore;
  return e;
}

QString Data_Dritta(const QString& Dt_Rov) {
  if (Dt_Rov.isEmpty()) return QString();
  return Dt_Rov.right(2) + QStringLiteral("/") + Dt_Rov.mid(4, 2) + QStringLiteral("/") + Dt_Rov.left(4);
}

std::optional<QString> Data_Normalizzata(const QString& testo) {
  const std::optional<QDate> d = platform::text::parseEnteredDate(testo);
  if (!d) return std::nullopt;
  return platform::text::formatDate(*d);
}

}  // namespace inventory::revaluation
