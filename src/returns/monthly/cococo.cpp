#include "returns/monthly/cococo.h"

#include <algorithm>
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "returns/parametri_anno.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

#include <QDate>

#include <cmath>

namespace returns::monthly {

namespace {

QString parteCococo(const QString& testo, int da, int lunghezza) {
  return testo.mid(da - 1, lunghezza);
}

// A date as typed: "dd/mm/yyyy", or d/m/yy and the like; invalid when it names no day.
QDate leggiDataCococo(const QString& testo) {
  const QStringList parti = testo.trimmed().split(QLatin1Char('/'));
  if (parti.size() != 3) return {};
  bool ok1 = false;
  bool ok2 = false;
  bool ok3 = false;
  const int g = parti[0].trimmed().toInt(&ok1);
  const int m = parti[1].trimmed().toInt(&ok2);
  int a = parti[2].trimmed().toInt(&ok3);
  if (!ok1 || !ok2 || !ok3) return {};
  if (parti[2].trimmed().size() <= 2) a += a < 30 ? 2000 : 1900;
  return QDate(a, m, g);
}

QString destra(const QString& testo, int larghezza) {
  return QString(qMax(0, larghezza - int(testo.size())), QLatin1Char(' ')) + testo.right(larghezza);
}

}  // namespace

Cococo::Cococo(platform::Ambiente& ambiente, int Modo_Chiamata, const Scambio_Dialogo_Cococo& scambio)
    : Form(ambiente.host(), QStringLiteral("Cococo"), Titolo),
      ambiente_(ambiente),
      modo_(Modo_Chiamata),
      scambio_(scambio) {
  for (const int i : Dt.indexes()) {
    platform::DateBox& campo = Dt(i);
    // The dialog reads the date itself when the field is left ("Errore nel formato della Data").
    campo.setChecksOnLeave(false);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    campo.onKeyPress = [this, &campo](int& tasto) {
      QString oggi;
      shell::Controlla_Tasto_Data(ambiente_, tasto, oggi);
      if (!oggi.isEmpty()) campo.setText(oggi);
    };
    campo.onLostFocus = [this, i] { lasciaData(i); };
  }
  for (const int i : Co_Not.indexes()) {
    platform::TextBox& campo = Co_Not(i);
    campo.setMaxLength(lunghezze_[std::size_t(i)]);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    campo.onLostFocus = [this, i] { lasciaCoNot(i); };
  }
  for (const int d : GG_M.indexes()) {
    platform::TextBox& campo = GG_M(d);
    campo.setMaxLength(1);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    campo.onLostFocus = [&campo] {
      const QString t = campo.text().toUpper();
      campo.setText(t == QLatin1String("A") || t == QLatin1String("N") || t == QLatin1String("S")
                        ? t
                        : QStringLiteral("N"));
    };
  }
  for (const int c : GG_S.indexes()) {
    platform::TextBox& campo = GG_S(c);
    campo.setMaxLength(1);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] {
      campo.setText(campo.text().trimmed());
      campo.selectAll();
    };
    campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    campo.onLostFocus = [this, &campo, c] {
      const QString t = campo.text().toUpper();
      if (c == 0) {
        campo.setText(QStringLiteral("MVPF").contains(t) && t.size() == 1 ? t : QStringLiteral("F"));
        return;
      }
      campo.setText(t == QLatin1String("X") ? t : QStringLiteral(" "));
      Applica_Giorno_Settimana(c);
    };
  }
  Cmd_Ripri.onClick = [this] { Carica_Giorni_Lavorati(); };
  Anno.setMaxLength(4);
  Anno.setHighlightsFocus(true);
  Anno.onGotFocus = [this] { Anno.selectAll(); };
  Anno.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno.onLostFocus = [this] { Anno.setText(Anno.text().trimmed()); };
  Cat.setMaxLength(4);
  Cat.setHighlightsFocus(true);
  Cat.onGotFocus = [this] { Cat.selectAll(); };
  Cat.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cat.onLostFocus = [this] { Cat.setText(Cat.text().trimmed().toUpper()); };
  for (const int i : Mese.indexes()) {
    platform::TextBox& campo = Mese(i);
    campo.setMaxLength(2);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    campo.onLostFocus = [this, &campo, i] {
      campo.setText((QStringLiteral("0") + campo.text().trimmed()).right(2));
      const int m = campo.text().toInt();
      if (m < 1 || m > 12)
        Mese(0).setFocus();
      else if (i == 1 && Mese(0).text().toInt() > Mese(1).text().toInt())
        Mese(1).setFocus();
    };
  }
  Cmd_Sc_Per.onClick = [this] { cercaServizi(); };
  CmdOK.onClick = [this] { ok(); };
}

int Cococo::Lunghezza_Co_Not(int i) const {
  return lunghezze_[std::size_t(i)];
}

QString Cococo::data(int i) const {
  const QString t = Dt(i).text();
  return t.trimmed().isEmpty() || t == Data_Vuota ? Data_Vuota : t;
}

void Cococo::informa(const QString& testo) {
  ambiente_.host().messageBox(testo, platform::mb::Information, caption());
}

void Cococo::onLoad() {
  Frm_Per_V1.setVisible(false);
  Frm_GG.setVisible(false);
  const QString& etichetta = scambio_.Etichetta;
  if (modo_ != Cococo_Maternita_Dma && modo_ != Cococo_Periodo_V1) {
    Nome_Coll.setCaption(etichetta);
  } else {
    const qsizetype barra = etichetta.indexOf(QLatin1Char('|'));
    Nome_Coll.setCaption(barra < 0 ? etichetta : etichetta.left(barra));
    Lb_Periodo.setCaption(barra < 0 ? QString() : etichetta.mid(barra + 1));
    Cod_Dip = etichetta.section(QLatin1Char('-'), 0, 0).trimmed();
  }
  if (scambio_.Testo.size() > 7) {
    // Blank places of the text are an empty field.
    for (const int i : Dt.indexes()) {
      const QString data = parteCococo(scambio_.Testo, 8 + 10 * i, 10);
      Dt(i).setText(data.trimmed().isEmpty() ? QString() : data);
    }
  }
  switch (modo_) {
    case Cococo_Collaboratore:
      setCaption(caption() + QStringLiteral(" Den.EMens Estranei Amm.ne"));
      caricaCollaboratore();
      break;
    case Cococo_Supplente:
      setCaption(caption() + QStringLiteral(" Den.EMens Supplenti"));
      caricaSupplente();
      break;
    case Cococo_Maternita_Dma:
      setCaption(caption() + QStringLiteral(" Den. DMA Supplenti"));
      caricaMaternita();
      break;
    case Cococo_Periodo_V1:
      setCaption(caption() + QStringLiteral(" Den. DMA Supplenti"));
      caricaPeriodoV1();
      break;
    case Cococo_Giorni_Lavorati: caricaCalendario(); break;
    default: break;
  }
}

void Cococo::caricaCalendario() {
  Frm_GG.setVisible(true);
  Frm_GG.setEnabled(true);
  Frm_G.setEnabled(false);
  Frm_Per_V1.setVisible(false);
  Frm_D.setVisible(false);
  Frm_C.setVisible(false);
  Lb_Mese.setCaption(QStringLiteral("Mese di ") + scambio_.Nome_Mese);
  Carica_Giorni_Lavorati();
}

void Cococo::Carica_Giorni_Lavorati() {
  No_anzianita_al_31121995.setValue(scambio_.No_Anzianita_1995 == 1 ? 1 : 0);
  const QString& cal = scambio_.Calendario_Dip;
  for (const int d : GG_M.indexes()) {
    platform::TextBox& campo = GG_M(d);
    if (d > cal.size()) {
      campo.setVisible(false);
      continue;
    }
    campo.setVisible(true);
    const QChar c = cal[d - 1];
    if (c != QLatin1Char('X')) {
      campo.setEnabled(true);
      campo.setText(QString(c));
    } else {
      campo.setText(QStringLiteral(" "));
      campo.setEnabled(false);
    }
  }
  for (const int c : GG_S.indexes()) {
    GG_S(c).setText(scambio_.Settimana_Dip.mid(c, 1));
    if (c >= 1) Applica_Giorno_Settimana(c);
  }
  GG_S(0).setEnabled(GG_S(0).text() != QLatin1String("F"));
}

void Cococo::Applica_Giorno_Settimana(int w) {
  const QString& settimana = scambio_.Giorni_Settimana_Mese;
  for (const int d : GG_M.indexes()) {
    platform::TextBox& campo = GG_M(d);
    if (!campo.enabled() || !campo.visible() || campo.text() == QLatin1String("A")) continue;
    if (d > settimana.size() || settimana.mid(d - 1, 1) != QString::number(w)) continue;
    // A holiday of the month stays not worked; the person may still type "S" into its box.
    const bool festivo = scambio_.Festivi_Mese.mid(d - 1, 1) == QLatin1String("1");
    campo.setText(GG_S(w).text() == QLatin1String("X") && !festivo ? QStringLiteral("S")
                                                                   : QStringLiteral("N"));
  }
}

void Cococo::okCalendario() {
  scambio_.No_Anzianita_1995 = No_anzianita_al_31121995.value() == 1 ? 1 : 0;
  QString& cal = scambio_.Calendario_Dip;
  for (int d = 1; d <= cal.size() && d <= 31; ++d) {
    const QString t = GG_M(d).text();
    if (t != QLatin1String(" ") && !t.isEmpty()) cal[d - 1] = t[0];
  }
  QString& settimana = scambio_.Settimana_Dip;
  for (int i = 0; i < settimana.size() && i <= 7; ++i) {
    const QString t = GG_S(i).text();
    settimana[i] = t.isEmpty() ? QLatin1Char(' ') : t[0];
  }
}

void Cococo::caricaPeriodoV1() {
  Frm_G.setEnabled(true);
  Cat.setText(QStringLiteral("N01"));
  Frm_C.setVisible(false);
  Frm_Per_V1.setVisible(true);
  Co_Not(4).setEnabled(false);
  Co_Not(5).setText(QString());
  Co_Not(5).setEnabled(true);
  Label6.setCaption(QStringLiteral("Data Inizio Periodo Pregresso"));
  Label5.setCaption(QStringLiteral("Data Fine   Periodo Pregresso"));
  Label7.setCaption(QStringLiteral("Giorni Utili ai fini pensionistici"));
  // The period each pay structure of quadro V1 pays arrears for.
  struct Periodo_Struttura {
    const char* codice;
    const char* anno;
    const char* da;
    const char* a;
  };
  static constexpr Periodo_Struttura kStrutture[] = {
      {"9001", "2006", "01", "12"}, {"9007", "2006", "01", "12"}, {"9002", "2007", "01", "01"},
      {"9003", "2007", "02", "12"}, {"9004", "2008", "01", "01"}, {"9006", "2008", "01", "01"},
      {"9005", "2008", "02", "02"}, {"9008", "2007", "01", "12"}, {"9301", "2008", "04", "06"},
      {"9302", "2008", "07", "12"}};
  const QString struttura = Lb_Periodo.caption().left(4);
  bool trovata = false;
  for (const Periodo_Struttura& p : kStrutture) {
    if (struttura != QLatin1String(p.codice)) continue;
    Anno.setText(QString::fromLatin1(p.anno));
    Mese(0).setText(QString::fromLatin1(p.da));
    Mese(1).setText(QString::fromLatin1(p.a));
    trovata = true;
  }
  if (!trovata && struttura >= QLatin1String("9303") && struttura <= QLatin1String("9307") &&
      struttura.size() == 4) {
    const QString m = QStringLiteral("%1").arg(struttura.mid(2, 2).toInt() - 2, 2, 10, QLatin1Char('0'));
    Anno.setText(QStringLiteral("2009"));
    Mese(0).setText(m);
    Mese(1).setText(m);
    trovata = true;
  }
  if (!trovata)
    Anno.setText(shell::Leggi_Ini(QStringLiteral("Periodo_Su_V1"), QString(), Sezione_Dm10(scambio_.Anno),
                                  shell::File_Ini_Condiviso(ambiente_)));
  if (!Anno.text().isEmpty() && !Mese(0).text().isEmpty() && !Mese(1).text().isEmpty()) {
    int fine = 0;
    Calcola_Giorni_Servizio(fine);
  }
}

void Cococo::cercaServizi() {
  Dt(0).setText(QString());
  Dt(1).setText(QString());
  if (!Mese(0).text().isEmpty() && !Mese(1).text().isEmpty()) {
    int fine = 0;
    Calcola_Giorni_Servizio(fine);
    Dt(0).setFocus();
  } else {
    informa(QStringLiteral("Occorre selezionare il periodo (da mese a mese) di riferimento"));
    Anno.setFocus();
  }
}

void Cococo::Calcola_Giorni_Servizio(int& fine) {
  fine = 0;
  Co_Not(5).setText(QString());
  const int anno = Anno.text().trimmed().toInt();
  const int meseFine = Mese(1).text().trimmed().toInt();
  int ultimo = 0;
  if (meseFine >= 1 && meseFine <= 12) ultimo = anno > 0 ? QDate(anno, meseFine, 1).daysInMonth() : 0;
  if (meseFine == 2 && anno > 0) ultimo = int(QDate(anno, 2, 1).daysTo(QDate(anno, 3, 1)));
  const QString dt_in_r = Anno.text() + Mese(0).text() + QStringLiteral("01");
  const QString dt_fi_r = Anno.text() + Mese(1).text() + QString::number(ultimo);
  if (anno <= 1900) return;
  QString campo;
  QString ggs;
  Leggi_Servizi_Anno(campo, ggs, anno, Cat.text(), Cod_Dip, dt_in_r, dt_fi_r);
  if (!campo.isEmpty()) {
    Dt(0).setText(campo.left(10));
    Dt(1).setText(campo.mid(10, 10));
    Co_Not(5).setText(ggs);
  } else {
    informa(QStringLiteral("Non ci sono servizi nel Periodo selezionato"));
    fine = 1;
  }
}

void Cococo::Leggi_Servizi_Anno(QString& campo, QString& ggs, int anno, const QString& categ,
                                const QString& cod_dip, const QString& dt_in_r, const QString& dt_fi_r) {
  QStringList scuole;
  const int voci = int(std::lround(double(scambio_.Valore_Lista.size()) / 10.0));
  for (int i = 0; i < voci; ++i) scuole << scambio_.Valore_Lista.mid(i * 10, 10).trimmed();
  const QString annoTesto = QString::number(anno);
  QString primo;
  QString ultimo;
  qint64 giorni = 0;
  bool trovato = false;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_scol_cat, fs_scol_sc_serv, fd_scol_ini, fd_scol_end FROM tb_per_scol "
                       "WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog"),
        {cod_dip});
    for (; !rs.eof(); rs.moveNext()) {
      const QVariant categoria = rs.value(QStringLiteral("fs_scol_cat"));
      if (!categ.isEmpty() && !categoria.isNull() && categoria.toString().trimmed() != categ) continue;
      if (!scuole.contains(rs.text(QStringLiteral("fs_scol_sc_serv")).trimmed())) continue;
      const QVariant ini = rs.value(QStringLiteral("fd_scol_ini"));
      if (ini.isNull()) continue;
      QString inizio = shell::Data_Da_Valore(ini);
      const QVariant end = rs.value(QStringLiteral("fd_scol_end"));
      QString fineServ = end.isNull() ? QString() : shell::Data_Da_Valore(end);
      if (fineServ.isEmpty() || fineServ.mid(6, 4).toInt() > anno)
        fineServ = QStringLiteral("31/12/") + inizio.mid(6, 4);
      if (inizio.mid(6, 4).toInt() < anno && fineServ.mid(6, 4).toInt() >= anno)
        inizio = QStringLiteral("01/01/") + annoTesto;
      if (shell::RovesciaData(fineServ) < dt_in_r || shell::RovesciaData(inizio) > dt_fi_r) continue;
      if (inizio.mid(6, 4) != annoTesto && fineServ.mid(6, 4) != annoTesto) continue;
      if (shell::RovesciaData(fineServ) > dt_fi_r)
        fineServ = dt_fi_r.right(2) + QLatin1Char('/') + Mese(1).text() + QLatin1Char('/') + annoTesto;
      if (shell::RovesciaData(inizio) < dt_in_r)
        inizio = QStringLiteral("01/") + Mese(0).text() + QLatin1Char('/') + annoTesto;
      trovato = true;
      if (shell::RovesciaData(inizio) >= dt_in_r && shell::RovesciaData(fineServ) <= dt_fi_r) {
        if (primo.isEmpty()) primo = inizio;
        ultimo = fineServ;
        giorni += QDate::fromString(inizio, QStringLiteral("dd/MM/yyyy"))
                      .daysTo(QDate::fromString(fineServ, QStringLiteral("dd/MM/yyyy"))) +
                  1;
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Servizi_Anno"), e);
  }
  if (trovato && !primo.isEmpty()) {
    campo = primo + ultimo;
    ggs = QString::number(giorni);
  }
}

bool Cococo::okPeriodoV1() {
  if (data(0) == Data_Vuota) {
    informa(QStringLiteral("La data di inizio servizio non può essere nulla. Impossibile proseguire"));
    Dt(0).setFocus();
    return false;
  }
  if (data(1) == Data_Vuota) {
    informa(QStringLiteral("La data di fine servizio non può essere nulla. Impossibile proseguire"));
    Dt(1).setFocus();
    return false;
  }
  if (shell::RovesciaData(data(1)) < shell::RovesciaData(data(0))) {
    informa(
        QStringLiteral("La data finale del periodo non può essere precedente alla data iniziale. Impossibile "
                       "proseguire"));
    Dt(1).setFocus();
    return false;
  }
  if (data(1).mid(3, 7) == scambio_.Testo.left(7)) {
    informa(
        QStringLiteral("Non è consentito rilevare un periodo relativo allo stesso mese di liquidazione. "
                       "Impossibile proseguire"));
    Dt(0).setFocus();
    return false;
  }
  if (Co_Not(5).text().trimmed().toInt() > 360) {
    informa(
        QStringLiteral("I giorni utili ai fini pensionistici non possono essere superiori a 360. Impossibile "
                       "proseguire"));
    Co_Not(5).setFocus();
    return false;
  }
  risposta_ =
      scambio_.Testo.left(7) + data(0) + data(1) + (QStringLiteral("   ") + Co_Not(5).text()).right(3);
  try {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente_), Sezione_Dm10(scambio_.Anno),
                               QStringLiteral("Periodo_Su_V1"), Anno.text());
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("CmdOk_Su_Cococo"), e);
  }
  return true;
}

void Cococo::caricaCollaboratore() {
  Frm_D.setEnabled(false);
  const QString& t = scambio_.Testo;
  Co_Not(0).setText(parteCococo(t, 1, 2).trimmed());
  Co_Not(1).setText(parteCococo(t, 3, 2).trimmed());
  Co_Not(3).setText(parteCococo(t, 5, 3).trimmed());
  Co_Not(2).setText(parteCococo(t, 28, 4));
  // The stored rates of the year, else the built-in row of that year.
  const QString memorizzate =
      shell::Leggi_Ini(Chiave_Aliquote_Cococo(scambio_.Anno), QString(), Sezione_Dm10(scambio_.Anno),
                       shell::File_Ini_Condiviso(ambiente_));
  const QString aliquote = Aliquote_Anno(memorizzate, scambio_.Anno);
  QString suggerimento = QStringLiteral("Aliquote ammesse:");
  for (int i = 0; i < 8; ++i) {
    aliquote_[std::size_t(i)] = aliquote.mid(4 * i, 4);
    suggerimento += aliquote_[std::size_t(i)] + QLatin1Char('-');
  }
  Co_Not(2).setHint(suggerimento);
  decidiAltraAssicurazione();
}

void Cococo::decidiAltraAssicurazione() {
  const QString aliquota = Co_Not(2).text();
  if (aliquota != aliquote_[0] && aliquota != aliquote_[1]) {
    Co_Not(3).setText(QStringLiteral("   "));
    Co_Not(3).setEnabled(false);
  } else {
    Co_Not(3).setEnabled(true);
  }
}

void Cococo::caricaSupplente() {
  Frm_C.setEnabled(false);
  if (data(0) != Data_Vuota && data(1) != Data_Vuota) {
    Frm_G.setEnabled(false);
    servizioNonRilevato_ = 0;
  } else {
    servizioNonRilevato_ = 1;
    const QString a_capo = QStringLiteral("\n\r");
    informa(QStringLiteral("Non è stato rilevato il servizio sulla liquidazione di ") + scambio_.Etichetta +
            QStringLiteral(". Le possibili cause sono le seguenti:") + a_capo +
            QStringLiteral(
                "- Si tratta di un Compenso accessorio o Arretrati Stipendio o Ind. di maternità fuori "
                "nomina.") +
            a_capo + QStringLiteral("  Per questi non vanno indicati i Giorni INPS sulla liquidazione.") +
            a_capo +
            QStringLiteral(
                "- E' uno stipendio per il quale non sono presenti servizi generati da Retribuzioni su "
                "TFR.") +
            a_capo +
            QStringLiteral("  Indicare il periodo di lavoro corrispondente ai giorni INPS dichiarati nella "
                           "maschera che segue."));
  }
  Co_Not(4).setText(parteCococo(scambio_.Testo, 1, 1).trimmed());
  Co_Not(4).setEnabled(false);
  lunghezze_[5] = 2;
  Co_Not(5).setMaxLength(2);
  Co_Not(5).setText(parteCococo(scambio_.Testo, 2, 2).trimmed());
}

void Cococo::caricaMaternita() {
  Frm_G.setEnabled(true);
  Frm_C.setVisible(false);
  Co_Not(4).setEnabled(false);
  Co_Not(5).setText(parteCococo(scambio_.Testo, 2, 2).trimmed());
  Co_Not(5).setEnabled(false);
  Label6.setCaption(QStringLiteral("Data Inizio Ind. Maternità"));
  Label5.setCaption(QStringLiteral("Data Fine   Ind. Maternità"));
  Label7.setCaption(QStringLiteral("Giorni Utili ai fini pensionistici"));
}

void Cococo::lasciaCoNot(int i) {
  QString t = Co_Not(i).text().trimmed();
  if (!t.isEmpty() && modo_ != Cococo_Periodo_V1)
    t = (QStringLiteral("000") + t).right(lunghezze_[std::size_t(i)]);
  Co_Not(i).setText(t);
  if (i == 2 && modo_ == Cococo_Collaboratore) decidiAltraAssicurazione();
}

void Cococo::lasciaData(int i) {
  const QString t = Dt(i).text();
  if (t.trimmed().isEmpty() || t == Data_Vuota) return;
  const QDate d = leggiDataCococo(t);
  if (!d.isValid()) {
    ambiente_.host().messageBox(QStringLiteral("Errore nel formato della Data"), platform::mb::Critical);
    Dt(i).setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    return;
  }
  Dt(i).setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}

bool Cococo::okCollaboratore() {
  const QString aliquota = Co_Not(2).text();
  if (std::find(aliquote_.begin(), aliquote_.end(), aliquota) == aliquote_.end()) {
    informa(QStringLiteral("L'aliquota contributiva indicata non è ammessa"));
    Co_Not(2).setFocus();
    return false;
  }
  if ((aliquota == aliquote_[0] || aliquota == aliquote_[1]) && Co_Not(3).text().trimmed().toInt() == 0) {
    informa(QStringLiteral("E' obbligatorio indicare il codice dell'altra Assicurazione"));
    Co_Not(3).setFocus();
    return false;
  }
  risposta_ = destra(Co_Not(0).text(), 2) + destra(Co_Not(1).text(), 2) +
              destra(Co_Not(3).text().trimmed(), 3) + data(0) + data(1) + destra(aliquota, 4);
  return true;
}

bool Cococo::okSupplente() {
  QString risposta = (QStringLiteral("0") + Co_Not(5).text().trimmed()).right(2);
  if (data(0) != Data_Vuota && servizioNonRilevato_ == 1) {
    if (data(1) == Data_Vuota) {
      informa(QStringLiteral("La data finale del servizio non può essere nulla. Impossibile proseguire"));
      Dt(1).setFocus();
      return false;
    }
    if (data(0).mid(3, 2) != data(1).mid(3, 2)) {
      informa(QStringLiteral(
          "Non è consentito rilevare un periodo a cavallo di due mesi. Impossibile proseguire"));
      Dt(0).setFocus();
      return false;
    }
    risposta += data(0) + data(1);
  }
  risposta_ = risposta;
  return true;
}

bool Cococo::okMaternita() {
  if (data(0) == Data_Vuota) {
    informa(QStringLiteral("La data di inizio servizio non può essere nulla. Impossibile proseguire"));
    Dt(0).setFocus();
    return false;
  }
  if (data(1) == Data_Vuota) {
    informa(QStringLiteral("La data di fine servizio non può essere nulla. Impossibile proseguire"));
    Dt(1).setFocus();
    return false;
  }
  const QDate inizio = leggiDataCococo(data(0));
  const QDate fine = leggiDataCococo(data(1));
  const qint64 giorni = inizio.daysTo(fine) + 1;
  bool domandato = false;
  if (giorni != Co_Not(5).text().trimmed().toInt()) {
    domandato = true;
    if (ambiente_.host().messageBox(
            QStringLiteral(
                "I giorni del periodo indicato sono diversi dai giorni retribuiti. Confermi Ugualmente ?"),
            platform::mb::YesNo, QStringLiteral("Attenzione")) != platform::mb::Yes) {
      Dt(0).setFocus();
      return false;
    }
  }
  if (data(0).mid(3, 2) != data(1).mid(3, 2)) {
    informa(domandato
                ? QStringLiteral("Non è comunque consentito rilevare un periodo a cavallo di due mesi. "
                                 "Impossibile proseguire")
                : QStringLiteral("Non è consentito rilevare un periodo a cavallo di due mesi. Impossibile "
                                 "proseguire"));
    Dt(0).setFocus();
    return false;
  }
  risposta_ = scambio_.Testo.left(7) + data(0) + data(1);
  return true;
}

void Cococo::ok() {
  bool fatto = false;
  switch (modo_) {
    case Cococo_Collaboratore: fatto = okCollaboratore(); break;
    case Cococo_Supplente: fatto = okSupplente(); break;
    case Cococo_Maternita_Dma: fatto = okMaternita(); break;
    case Cococo_Periodo_V1: fatto = okPeriodoV1(); break;
    case Cococo_Giorni_Lavorati:
      okCalendario();
      risposta_ = scambio_.Testo;
      fatto = true;
      break;
    default:
      risposta_ = scambio_.Testo;
      fatto = true;
      break;
  }
  if (!fatto) return;
  confermato_ = true;
  unload();
}

void Apri_Cococo(platform::Ambiente& ambiente, int Modo_Chiamata, Scambio_Dialogo_Cococo& scambio) {
  Cococo dialogo(ambiente, Modo_Chiamata, scambio);
  ambiente.host().showModal(dialogo);
  if (dialogo.confermato()) {
    scambio.Testo = dialogo.risposta();
    if (Modo_Chiamata == Cococo_Giorni_Lavorati) {
      scambio.Calendario_Dip = dialogo.calendario().Calendario_Dip;
      scambio.Settimana_Dip = dialogo.calendario().Settimana_Dip;
      scambio.No_Anzianita_1995 = dialogo.calendario().No_Anzianita_1995;
    }
  } else if (Modo_Chiamata == Cococo_Supplente) {
    // Closed without "&Ok": the days handed in, as "&Ok" without a period would give them.
    scambio.Testo = (QStringLiteral("0") + parteCococo(scambio.Testo, 2, 2).trimmed()).right(2);
  }
}

}  // namespace returns::monthly
